// The goal area of the real pitch: the goal line the ghost ball scores on (from the front
// only, once a play, however fast the shot), the posts and the net that no shot passes, the
// net's brakes and the colliders that hold the ball in the goal, and the out-of-play volumes.
#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "play_fixture.h"

namespace {

using engine::Vector3;

class GoalArea : public match_test::PlayTest {
 protected:
  void SetUp() override {
    kickOff();
    emptyGoal();
    penalty();
    ASSERT_TRUE(aimAllowed());
    body = ball->gameObject().getComponent<engine::Rigidbody>();
    ghost = engine::GameObject::find("PelotaFantasma");
  }
  // The ball set flying from `from` at `velocity`, as a kick leaves it.
  void fly(Vector3 from, Vector3 velocity) {
    ball->transform().setPosition(from);
    ghost->transform().setPosition(from);
    ball->SetLock(false);
    body->setUseGravity(false);
    body->setVelocity(velocity);
    body->setAngularVelocity({});
  }
  // The ball carried by hand along these points, one physics step each.
  void carry(std::initializer_list<Vector3> points) {
    ball->PelotaKinematic();
    for (Vector3 p : points) {
      ball->transform().setPosition(p);
      frame();
    }
  }
  int goals() const { return sim->team1Gol; }

  engine::Rigidbody* body = nullptr;
  engine::GameObject* ghost = nullptr;
};

struct Shot {
  float speed, height, x;
};

class Shots : public GoalArea, public ::testing::WithParamInterface<Shot> {};

TEST_P(Shots, AShotIntoTheGoalIsCountedAtTheGoalLinesFrontFaceHoweverFast) {
  const Shot s = GetParam();
  fly({s.x, s.height, -3}, {0, 0, s.speed});
  ASSERT_TRUE(runUntil([&] { return sim->goal; }, 1)) << s.speed << " m/s at " << s.height;
  EXPECT_EQ(goals(), 1);
  // Where the ghost met the line: touching its front face.
  const float front = engine::GameObject::find("LineaGol")->transform().position().z - 0.5f;
  EXPECT_LT(ghost->transform().position().z, front + 0.3f) << "met on its way in, not inside";
}

INSTANTIATE_TEST_SUITE_P(Speeds, Shots,
                         ::testing::Values(Shot{12, 0.5f, 1.5f}, Shot{30, 1.2f, -2}, Shot{50, 2.2f, 3.2f},
                                           Shot{80, 0.3f, 1}, Shot{120, 1.8f, -3.3f}));

TEST_F(GoalArea, TheLineMetFromBehindOrFromTheSideCountsNothing) {
  carry({{0, 1, 1.8f}, {0, 1, 1.5f}, {0, 1, 1.38f}, {0, 1, 1.3f}});
  EXPECT_FALSE(sim->goal) << "from behind";
  carry({{4.2f, 1, 0.8f}, {3.9f, 1, 0.8f}, {3.75f, 1, 0.8f}, {3.7f, 1, 0.8f}});
  EXPECT_FALSE(sim->goal) << "from the side";
  carry({{0, 1, -0.5f}, {0, 1, -0.1f}, {0, 1, 0.1f}, {0, 1, 0.2f}});
  EXPECT_TRUE(sim->goal) << "from the front";
  EXPECT_EQ(goals(), 1);
}

TEST_F(GoalArea, AGoalCountsOncePerPlayAndNotAtAllWithNoPlayOpen) {
  carry({{0, 1, -0.3f}, {0, 1, 0.2f}});
  ASSERT_EQ(goals(), 1);
  carry({{0, 1, -1}, {0, 1, -0.3f}, {0, 1, 0.2f}});
  EXPECT_EQ(goals(), 1) << "the play has its goal";
  ASSERT_TRUE(playBooked(11));
  sim->goal = false;
  carry({{0, 1, -1}, {0, 1, -0.3f}, {0, 1, 0.2f}});
  EXPECT_EQ(goals(), 1) << "the ball rolls in between plays";
}

TEST_F(GoalArea, NoShotPassesThroughAPostTheCrossBarOrTheNet) {
  struct Case {
    const char* what;
    Vector3 from, velocity;
    bool (*held)(Vector3);
  };
  auto inFront = [](Vector3 p) { return p.z < 0.5f; };
  auto inTheGoal = [](Vector3 p) { return p.x > -3.7f && p.x < 3.7f && p.y < 2.5f && p.z > 0 && p.z < 2.1f; };
  auto behind = [](Vector3 p) { return p.z > 2.1f; };
  for (const Case c : {Case{"the right post", {3.72f, 1, -4}, {0, 0, 60}, inFront},
                       {"the cross bar", {0, 2.5f, -4}, {0, 0, 60}, inFront},
                       {"the back of the net", {0.5f, 1, -2}, {0, 0, 90}, inTheGoal},
                       {"the side net", {-1, 1, 1}, {-90, 0, 0}, inTheGoal},
                       {"the roof of the net", {0, 1.2f, 1}, {0, 90, 0}, inTheGoal},
                       {"the net from behind", {0, 1, 6}, {0, 0, -90}, behind}}) {
    sim->goal = false;
    fly(c.from, c.velocity);
    frames(20);
    const Vector3 p = ball->transform().position();
    EXPECT_TRUE(c.held(p)) << c.what << ": the ball is at " << p.x << ", " << p.y << ", " << p.z;
  }
}

TEST_F(GoalArea, TheNetBrakesTheBallAndHoldsItInTheGoal) {
  fly({0, 1, -0.3f}, {0, 0, 20});
  frames(2);
  EXPECT_NEAR(body->velocity().z, 10, 0.2f) << "halved coming in";
  // Out of the left part of the net toward the middle: a third of its speed.
  fly({-3.4f, 1, 1}, {});
  frames(2);
  body->setVelocity({9, 0, 0});
  ASSERT_TRUE(runUntil([&] { return ball->transform().position().x > -2.9f; }, 0.5));
  frame();
  EXPECT_NEAR(body->velocity().x, 3, 0.2f);
  // Back toward the goal's mouth, it stays in the goal.
  fly({0, 0.5f, 1}, {0, 0, -15});
  frames(20);
  EXPECT_GT(ball->transform().position().z, 0);
}

TEST_F(GoalArea, ABallOutOfPlayEndsThePlayASecondLater) {
  fly({6, 0.5f, -1}, {0, 0, 10});
  ASSERT_TRUE(runUntil([&] { return ball->transform().position().z > 0.5f; }, 1));
  seconds(0.9);
  EXPECT_TRUE(sim->playOpen());
  seconds(0.2);
  EXPECT_FALSE(sim->playOpen());
  EXPECT_EQ(goals(), 0);
}

TEST_F(GoalArea, OutOfPlayAfterAGoalOrWithNoPlayOpenIsNothing) {
  carry({{0, 1, -0.3f}, {0, 1, 0.2f}});
  ASSERT_TRUE(sim->goal);
  carry({{6, 1, 0.2f}, {6, 1, 1}, {6, 1, 2}});
  seconds(2);
  EXPECT_TRUE(sim->playOpen()) << "the goal's sequence runs on";
  ASSERT_TRUE(playBooked(10));
  carry({{6, 1, -1}, {6, 1, 1}});
  seconds(1.5);
  EXPECT_EQ(sim->golesJugador, 1) << "nothing else booked";
}

}  // namespace
