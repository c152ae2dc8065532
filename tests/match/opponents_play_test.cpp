// Plays against the opponents through the real match, headless and seeded: the keeper holds
// a shot at him and turns one away, each booked as a failure; a free kick goes over the wall.
#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "match/goal_keeper.h"
#include "play_fixture.h"

namespace {

using engine::Vector3;

class OpponentsPlay : public match_test::PlayTest {
 protected:
  GoalKeeper& keeper() { return *engine::GameObject::find("Porteraso")->getComponent<GoalKeeper>(); }
  bool kicked() const {
    auto* body = ball->gameObject().getComponent<engine::Rigidbody>();
    return !body->isKinematic() && body->velocity().sqrMagnitude() > 1;
  }
};

TEST_F(OpponentsPlay, APenaltyAtTheKeeperIsHeldAndBookedAsAFailure) {
  kickOff();
  penalty();
  ASSERT_TRUE(aimAllowed());
  seconds(0.8);
  swipeAt({0.2f, 1.0f, 0});
  ASSERT_TRUE(runUntil([&] { return ball->_onHands; }, 3)) << "in the keeper's hands";
  EXPECT_TRUE(keeper()._animator->getBool("hasBall"));
  ASSERT_TRUE(playBooked(2));
  EXPECT_EQ(sim->team1Gol, 0);
  EXPECT_EQ(sim->aciertos, 0);
  EXPECT_FALSE(ball->_onHands) << "let go for the next play";
  EXPECT_TRUE(loopRuns());
}

TEST_F(OpponentsPlay, APenaltyWithinTheDivesReachIsTurnedAwayAndBookedAsAFailure) {
  kickOff();
  penalty();
  ASSERT_TRUE(aimAllowed());
  seconds(0.8);
  swipeAt({-1.8f, 0.9f, 0});
  ASSERT_TRUE(runUntil([&] { return kicked(); }, 3));
  ASSERT_TRUE(runUntil([&] { return keeper()._isTouchedTheBall == 0; }, 1.5)) << "the dive meets it";
  EXPECT_FALSE(ball->_onHands);
  EXPECT_GT(keeper()._distance, GoalKeeper::kCentralDive) << "a dive to the side";
  ASSERT_TRUE(playBooked(2));
  EXPECT_EQ(sim->team1Gol, 0);
  EXPECT_TRUE(loopRuns());
}

TEST_F(OpponentsPlay, AFreeKickChippedOverTheWallIsAGoal) {
  kickOff();
  emptyGoal();  // the wall is the opponent here
  freeKick(0, -20);
  ASSERT_TRUE(aimAllowed());
  const float wallZ = sim->jugadores->barrera->transform().position().z;
  swipeAt({-0.3f, 1.85f, 0}, 0.75f);
  float overTheWall = 0;
  ASSERT_TRUE(runUntil(
      [&] {
        const Vector3 p = ball->transform().position();
        if (std::abs(p.z - wallZ) < 0.5f) overTheWall = std::max(overTheWall, p.y);
        return p.z > wallZ + 0.5f;
      },
      4))
      << "past the wall";
  EXPECT_GT(overTheWall, 2.35f) << "over the jumping members' heads";
  ASSERT_TRUE(runUntil([&] { return sim->goal; }, 3));
  ASSERT_TRUE(playBooked(11));
  EXPECT_EQ(sim->golesJugador, 1);
  EXPECT_TRUE(loopRuns());
}

}  // namespace
