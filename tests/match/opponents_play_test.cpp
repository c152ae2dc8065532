// Plays against the opponents through the real match, headless and seeded: the keeper holds
// a shot at him and turns one away, each booked as a failure; a free kick goes over the wall;
// a teammate heads a corner in; a defender blocks a shot.
#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "match/colocar_jugadores_campo.h"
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
  swipeAt({-0.3f, 1.85f, 0}, 1.3f);  // slow: a lob, its pace divided by the swipe's time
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

TEST_F(OpponentsPlay, ACrossHeadedInByATeammateIsTheUsersAssist) {
  kickOff();
  emptyGoal();  // the header is the point here
  openPlay(2, {-9, 18});
  ASSERT_TRUE(aimAllowed());
  for (auto& defender : sim->jugadores->defensas)
    defender->transform().setPosition({-20, 0, -40});  // none in the cross's way
  swipeAt(engine::GameObject::find("CentroArea")->transform().position() + Vector3{0, 1, 0}, 0.3f);
  ASSERT_TRUE(runUntil([&] { return kicked(); }, 4));
  // The nearest teammate goes to where the cross comes down to head height, as its chase would.
  auto* body = ball->gameObject().getComponent<engine::Rigidbody>();
  Vector3 p = ball->transform().position(), v = body->velocity();
  for (int i = 0; i < 400 && !(v.y < 0 && p.y < 1.75f); ++i) {
    p += v * 0.005f;
    v.y -= 9.81f * 0.005f;
  }
  CompaneroAtacante& mate = *sim->jugadores->companeros[1];
  mate.transform().setPosition({p.x, 0, p.z});
  engine::Vector3 toBall = ball->transform().position() - mate.transform().position();
  mate.transform().setRotation(engine::Quaternion::lookRotation({toBall.x, 0, toBall.z}));
  ASSERT_TRUE(runUntil([&] { return sim->asistencia; }, 3)) << "headed at goal, an assist chance";
  ASSERT_TRUE(runUntil([&] { return sim->goal; }, 3)) << "and in";
  ASSERT_TRUE(playBooked(11));
  EXPECT_EQ(sim->asistenciasJugador, 1);
  EXPECT_EQ(sim->golesJugador, 0);
  EXPECT_TRUE(loopRuns());
}

TEST_F(OpponentsPlay, AShotIntoADefenderIsBlockedAndBookedAsAFailureASecondLater) {
  kickOff();
  freeKick(-6, -18);
  ASSERT_TRUE(aimAllowed());
  // A defender steps into the line of the shot, short of the wall.
  const Vector3 from = ball->transform().position();
  Defensa& defender = *sim->jugadores->defensas[0];
  defender.transform().setPosition(from + (Vector3{-2, 0, 0} - from).normalized() * 3.5f);
  defender.transform().setPosition({defender.transform().position().x, 0, defender.transform().position().z});
  sim->jugadores->barrera->transform().setPosition(ColocarJugadoresCampo::kBarreraFuera);
  swipeAt({-2, 0.5f, 0}, 0.3f);
  ASSERT_TRUE(runUntil([&] { return kicked(); }, 4));
  ASSERT_TRUE(runUntil([&] { return !kicked(); }, 1)) << "stopped dead on the defender";
  EXPECT_LT((ball->transform().position() - defender.transform().position()).magnitude(), 1.5f);
  const double blocked = world.time().time;
  ASSERT_TRUE(playBooked(2));
  // A second after the block (a ball that drops from the body onto the legs blocks again).
  EXPECT_GE(world.time().time - blocked, 0.95);
  EXPECT_LE(world.time().time - blocked, 1.3);
  EXPECT_EQ(sim->team1Gol, 0);
  EXPECT_TRUE(loopRuns());
}

}  // namespace
