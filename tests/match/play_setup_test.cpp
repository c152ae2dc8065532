// Each kind of play as the real pitch sets it up: where the ball lies and which way it faces,
// the play type and whether the user may aim at once, where the footballer starts, and how the
// teammates, defenders and the wall are laid out; and which teammate may chase a kicked ball.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "match/goal_keeper.h"
#include "play_fixture.h"

namespace {

using engine::Vector3;
using Tipo = JugadorMover::TipoMovimiento;

// Hands one chosen play at a time to a captain in a running match and reads the layout straight
// from the scene. SetUp kicks off, so each test only has to script a play's draws through handPlay
// or its shortcuts, and then compare ball, footballer, teammates, defenders and wall with scene
// marks or allowed ranges. Positions are mostly ranges because part of the placement is random. A
// test that wants a second play must first end the open one with LlamarFin and wait until it is
// booked. Along z the goal line lies near 0 and the pitch in front of it is negative.
class PlaySetUp : public match_test::PlayTest {
 protected:
  void SetUp() override { kickOff(); }
  ColocarJugadoresCampo& players() { return *sim->jugadores; }
  Vector3 mate(size_t i) { return players().companeros[i]->transform().position(); }
  Vector3 defender(size_t i) { return players().defensas[i]->transform().position(); }
  Vector3 wall() { return players().barrera->transform().position(); }
  Vector3 at(const char* mark) { return engine::GameObject::find(mark)->transform().position(); }
  Vector3 ballAt() { return ball->transform().position(); }
  Vector3 footballer() { return mover->transform().position(); }
  // The ball's heading, as a unit vector on the pitch.
  Vector3 ballFacing() { return ball->transform().forward(); }
  static Vector3 flatUnit(Vector3 v) { return Vector3{v.x, 0, v.z}.normalized(); }
  // Plays without a wall park it at one fixed spot off the play, so an exact comparison is enough.
  void expectWallAway() { EXPECT_EQ(wall(), ColocarJugadoresCampo::kBarreraFuera); }
};

TEST_F(PlaySetUp, APenaltyPutsTheBallOnTheSpotAndTheFootballerBehindItForHisApproach) {
  penalty();
  const Vector3 spot = at("PuntoPenalty");
  EXPECT_EQ(ballAt(), (Vector3{spot.x, 0.13f, spot.z}));
  EXPECT_EQ(mover->GetTipoTiro(), Tipo::PENALTY);
  EXPECT_TRUE(ball->kickEnabled);
  EXPECT_TRUE(listener->canShoot) << "the user may aim at once";
  EXPECT_FALSE(ball->camLateral);
  EXPECT_NEAR(footballer().z, spot.z - mover->lejaniaBalonMovimientos.front().z, 0.05f);
  // He starts further back and walks up; reaching the waiting position within a second shows the
  // approach finishes by itself, without a swipe.
  EXPECT_TRUE(runUntil([&] { return (footballer() - mover->beginPenalFinalPos).magnitude() < 1e-4f; }, 1))
      << "the approach ends where he waits";
  // Everyone else waits in a band from 13 to 16 metres short of the goal line, behind the ball.
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_GE(defender(i).z, -16);
    EXPECT_LE(defender(i).z, -13);
  }
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_GE(mate(i).z, -16);
    EXPECT_LE(mate(i).z, -13);
  }
  expectWallAway();
}

// The draws come in pairs of x and z, and a rejected pair is followed by another. The spot's y is
// not compared, since the ball always lies at 0.13.
struct FreeKickCase {
  std::vector<double> draws;
  Vector3 spot;
};

class FreeKicks : public PlaySetUp, public ::testing::WithParamInterface<FreeKickCase> {};

TEST_P(FreeKicks, TakeWholeMetreSpotsOutsideTheAreaWithTheWallBetweenTheBallAndTheGoal) {
  const FreeKickCase c = GetParam();
  std::vector<double> draws{8};
  draws.insert(draws.end(), c.draws.begin(), c.draws.end());
  handPlay(draws);
  EXPECT_EQ(ballAt(), (Vector3{c.spot.x, 0.13f, c.spot.z}));
  EXPECT_EQ(mover->GetTipoTiro(), Tipo::FALTA);
  EXPECT_TRUE(listener->canShoot);
  const Vector3 goal = at("CentroPorteria");
  EXPECT_LT((ballFacing() - flatUnit(goal - ballAt())).magnitude(), 1e-4f) << "the ball faces the goal";
  // The wall 6.5 m toward the goal, turned to the ball.
  const Vector3 toWall = wall() - Vector3{ballAt().x, 0.01f, ballAt().z};
  // The start point is taken at height 0.01 rather than at the ball's 0.13. A height gap of 0.12
  // over 6.5 metres would lengthen the distance by about 0.0011, more than the tolerance.
  EXPECT_NEAR(toWall.magnitude(), ColocarJugadoresCampo::kDistanciaBarrera, 1e-3f);
  EXPECT_LT((flatUnit(toWall) - ballFacing()).magnitude(), 1e-4f);
  // Two opposite unit vectors add up to zero, so this holds only when the wall looks back at the
  // ball.
  EXPECT_LT((players().barrera->transform().forward() + ballFacing()).magnitude(), 1e-4f);
  EXPECT_LT((footballer() - mover->faltaPos->position()).magnitude(), 1e-4f) << "at the run-up's start";
  const float wallDistance = (wall() - footballer()).magnitude();
  for (size_t i = 0; i < 4; ++i) {
    const Vector3 d = defender(i);
    EXPECT_LE(d.z, goal.z);
    // The tolerance serves as a range: a defender may stand up to 15 metres to either side of the
    // area's centre.
    EXPECT_NEAR(d.x, at("CentroArea").x, 15.001f);
    // There are four defenders but three teammates, so the last defender has no partner to
    // compare.
    if (i < 3) {
      EXPECT_NEAR(mate(i).x, d.x, 2.001f);
      EXPECT_GE(mate(i).z, std::min(d.z - 2, goal.z - 1) - 1e-3f);
      EXPECT_GE((mate(i) - footballer()).magnitude(), wallDistance - 1e-3f) << "no nearer the kicker than the wall";
    }
  }
}

// The pair (0, -12) is rejected while (16, -12) is accepted, so the same depth is allowed out wide
// but not in front of the goal.
INSTANTIATE_TEST_SUITE_P(Spots, FreeKicks,
                         ::testing::Values(FreeKickCase{{0, -12, 0, -14}, {0, 0, -14}},  // (0, -12) is redrawn
                                           FreeKickCase{{-15, -11}, {-15, 0, -11}},
                                           FreeKickCase{{16, -12}, {16, 0, -12}},
                                           FreeKickCase{{-20, -20}, {-20, 0, -20}}));

TEST_F(PlaySetUp, ACornerFromEitherSideAimsAtTheAreaAndPutsTheKeeperAtTheNearPost) {
  for (bool fromTheLeft : {true, false}) {
    corner(fromTheLeft);
    const Vector3 c = at(fromTheLeft ? "CornerIzq" : "CornerDer");
    EXPECT_EQ(ballAt(), (Vector3{c.x, 0.13f, c.z}));
    // The flags are crosswise to the corner's name: a corner from CornerIzq sets derecha, sends
    // the keeper to PaloDer and gives the teammates target3.
    EXPECT_EQ(ball->derecha, fromTheLeft);
    EXPECT_EQ(ball->izquierda, !fromTheLeft);
    EXPECT_TRUE(ball->camLateral);
    EXPECT_TRUE(sim->corner);
    EXPECT_EQ(mover->GetTipoTiro(), Tipo::CENTRO);
    EXPECT_LT((ballFacing() - flatUnit(at("CentroArea") - ballAt())).magnitude(), 1e-4f);
    const Vector3 post = at(fromTheLeft ? "PaloDer" : "PaloIzq");
    EXPECT_EQ(engine::GameObject::find("Porteraso")->transform().position(), (Vector3{post.x, 0, post.z}));
    for (auto& companero : players().companeros) {
      EXPECT_TRUE(companero->lockedTarget);
      EXPECT_EQ(companero->targetLocked, fromTheLeft ? companero->target3 : companero->target2);
    }
    // One x band per teammate, in index order, so the three spread across the area without
    // overlapping.
    const float xs[3][2] = {{-13, -8}, {-6.5f, 5}, {7, 13}};
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_GE(mate(i).x, xs[i][0]);
      EXPECT_LE(mate(i).x, xs[i][1]);
      EXPECT_GE(mate(i).z, -9);
      EXPECT_LE(mate(i).z, -4);
      const float away = (defender(i) - mate(i)).magnitude();
      // A defender either stands between 2.5 and 6 metres from the teammate of the same index or
      // is at z 1, where the distance is not held to that range.
      EXPECT_TRUE(defender(i).z == 1 || (away >= 2.5f - 1e-3f && away <= 6 + 1e-3f)) << i;
    }
    EXPECT_LE(defender(3).z, 1);
    EXPECT_NEAR(defender(3).x, 0, 1e-4f);
    expectWallAway();
    // Ends the first corner so that the second side can be handed its own play within the same
    // match.
    sim->LlamarFin(0);
    ASSERT_TRUE(playBooked(1));
  }
}

// The first draw is the play's kind and the rest are its placement's. For plays whose ball is
// animated the spot is checked through the footballer instead of the ball.
struct OpenPlayCase {
  const char* what;
  std::vector<double> draws;
  Tipo tipo;
  Vector3 spot;  // y unused
  bool aimAtOnce;
};

class OpenPlays : public PlaySetUp, public ::testing::WithParamInterface<OpenPlayCase> {};

TEST_P(OpenPlays, PutTheBallWhereTheirKindPlaysAndGiveTheFootballerItsType) {
  const OpenPlayCase c = GetParam();
  handPlay(c.draws);
  EXPECT_EQ(mover->GetTipoTiro(), c.tipo) << c.what;
  // The chest controls and the bicycle kick move the ball on their animated copy.
  const bool animated = c.tipo == Tipo::JUGADA_DER || c.tipo == Tipo::JUGADA_IZQ || c.tipo == Tipo::CHILENA;
  EXPECT_EQ(ball->animating, animated) << c.what;
  const Vector3 b = animated ? mover->pelotaTransform->position() : ballAt();
  // An animated ball is already on its way, so only a ball lying still can be held to its spot.
  if (!animated) {
    EXPECT_NEAR(b.x, c.spot.x, 1e-4f) << c.what;
    EXPECT_NEAR(b.z, c.spot.z, 1e-4f) << c.what;
  }
  // Both flags must agree: a listener that accepts a swipe while the ball refuses the kick, or the
  // reverse, would leave the play out of step. Of these plays only the wing crosses allow aiming
  // at once.
  EXPECT_EQ(listener->canShoot, c.aimAtOnce) << c.what;
  EXPECT_EQ(ball->kickEnabled, c.aimAtOnce) << c.what;
  switch (c.tipo) {
    case Tipo::PASE:
      EXPECT_NEAR(footballer().x, c.spot.x, 1e-3f);
      EXPECT_NEAR(footballer().z, c.spot.z - 0.4f, 0.1f) << "just behind the ball";
      break;
    case Tipo::JUGADA_DER:
    case Tipo::JUGADA_IZQ:
      EXPECT_NEAR(footballer().x, c.spot.x, 1e-3f);
      // He starts one dribble's length short of the spot, so the run brings him to it.
      EXPECT_NEAR(footballer().z, c.spot.z - mover->recorridoDribble, 1e-3f);
      break;
    case Tipo::CHILENA:
      EXPECT_NEAR(footballer().x, c.spot.x, 1e-3f);
      EXPECT_NEAR(footballer().z, c.spot.z, 1e-3f);
      EXPECT_LT(mover->transform().forward().z, 0) << "back to goal";
      break;
    case Tipo::CENTRO_JUGADA:
      EXPECT_TRUE(ball->camLateral);
      // Exactly one side flag is expected: x 17 sets derecha and x -16 sets izquierda.
      EXPECT_EQ(ball->derecha, c.spot.x > 16);
      EXPECT_EQ(ball->izquierda, c.spot.x < -15);
      EXPECT_LT((footballer() - mover->cornerPos->position()).magnitude(), 1e-4f);
      break;
    default: break;
  }
}

// Draw order differs by kind. A combination takes side, x, z; a pass takes x, z; a wing cross
// takes z before x, and its rejected x of 10 makes both be drawn again. Kind 5 uses its second
// draw to choose: 2 gave a combination, 5 a pass and 8 the bicycle kick, whose z draw of -5 ends
// at -11.75.
INSTANTIATE_TEST_SUITE_P(
    Draws, OpenPlays,
    ::testing::Values(
        OpenPlayCase{"combination right", {1, 1, 8, -20}, Tipo::JUGADA_DER, {8, 0, -20}, false},
        OpenPlayCase{"combination left", {1, 0, -8, -24}, Tipo::JUGADA_IZQ, {-8, 0, -24}, false},
        OpenPlayCase{"wing cross, 10 redrawn", {2, -8, 10, -8, -16}, Tipo::CENTRO_JUGADA, {-16, 0, -8}, true},
        OpenPlayCase{"wing cross right", {2, -6, 17}, Tipo::CENTRO_JUGADA, {17, 0, -6}, true},
        OpenPlayCase{"pass right", {3, -12, -16}, Tipo::PASE, {-12, 0, -16}, false},
        OpenPlayCase{"pass left", {4, 9, -20}, Tipo::PASE, {9, 0, -20}, false},
        OpenPlayCase{"bicycle kick", {5, 8, 3, -5}, Tipo::CHILENA, {3, 0, -11.75f}, false},
        OpenPlayCase{"pass of the fifth draw", {5, 5, -10, -18}, Tipo::PASE, {-10, 0, -18}, false},
        OpenPlayCase{"combination of the fifth draw", {5, 2, 9, -23}, Tipo::JUGADA_DER, {9, 0, -23}, false},
        OpenPlayCase{"the captain's sixth", {6, -7, -15}, Tipo::PASE, {-7, 0, -15}, false}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in these names, and they must be
      // unique in the suite. "wing cross, 10 redrawn" becomes "wing_cross__10_redrawn".
      std::string name = info.param.what;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST_F(PlaySetUp, ThePassPlaysLayTeammatesOutAheadOfTheBallOnTheirSide) {
  // The side is a sign that mirrors the x differences, so one set of bounds serves both kinds. For
  // kind 4 with the ball at x 5, the first teammate must stand between -5 and 0.
  for (auto [kind, side] : {std::pair{3, 1.0f}, {4, -1.0f}}) {
    handPlay({double(kind), kind == 3 ? -15.0 : 5.0, -20});
    const Vector3 b = ballAt();
    EXPECT_GE(side * (mate(0).x - b.x), 5 - 1e-3f) << kind;
    EXPECT_LE(side * (mate(0).x - b.x), 10 + 1e-3f) << kind;
    EXPECT_GE(side * (mate(1).x - mate(0).x), 4 - 1e-3f) << kind;
    EXPECT_GE(side * (mate(2).x - mate(1).x), 3 - 1e-3f) << kind;
    for (size_t i = 0; i < 3; ++i) EXPECT_LE(mate(i).z, -8) << kind << " teammate " << i;
    expectWallAway();
    sim->LlamarFin(0);
    ASSERT_TRUE(playBooked(1));
  }
}

TEST_F(PlaySetUp, TheCombinationLaysTeammatesOutOnTheFarSideOfTheBall) {
  openPlay(1, {0, -8, -21});
  const Vector3 b = ballAt();
  // The ball is on the left at x -8, so the far side is toward positive x and the first teammate
  // stands between -4 and -1.
  EXPECT_GE(mate(0).x - b.x, 4 - 1e-3f);
  EXPECT_LE(mate(0).x - b.x, 7 + 1e-3f);
  for (size_t i = 0; i < 3; ++i) EXPECT_LE(mate(i).z, -12);
}

TEST_F(PlaySetUp, TheWingCrossLinesDefendersUpAcrossTheArea) {
  // This kind draws z first, so the ball is at x -18, z -7.
  openPlay(2, {-7, -18});
  const float s = flatUnit(at("CentroPorteria") - footballer()).x;
  // The bounds below multiply by s, and a negative value would swap the lower one with the upper
  // one.
  ASSERT_GT(s, 0);
  const Vector3 b = ballAt();
  EXPECT_GE(defender(0).x - b.x, s * 7 - 1e-3f);
  EXPECT_LE(defender(0).x - b.x, s * 10 + 1e-3f);
  EXPECT_FLOAT_EQ(defender(0).z, b.z);
  EXPECT_EQ(mate(0), (defender(1) + Vector3{-1, 0, -1}));
  EXPECT_EQ(mate(1), (at("CentroArea") + Vector3{0, 0, -10}));
  EXPECT_EQ(mate(2), (defender(3) + Vector3{1.5f, 0, -1.5f}));
}

TEST_F(PlaySetUp, TheFifthDrawLinesEveryoneUpAndAfterEachOutcomeTheBallWaitsParked) {
  openPlay(5, {8, 0, -5});
  // Both lines are level across the pitch, the defenders two metres nearer the goal than the
  // teammates.
  for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(mate(i).z, -15);
  for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(defender(i).z, -13);
  sim->LlamarFin(0);
  ASSERT_TRUE(playBooked(1));
  EXPECT_FALSE(listener->canShoot) << "no swipe while the ball waits";
  EXPECT_FALSE(ball->kickEnabled);
  EXPECT_GE(ballAt().x, -20);
  EXPECT_LE(ballAt().x, -5);
}

TEST_F(PlaySetUp, OnlyTheNearestTeammateChasesAKickedBall) {
  penalty();
  ColocarJugadoresCampo& set = players();
  const Vector3 b = ballAt();
  // Sets a teammate on the ground at an exact distance to one side of the ball. No frame runs
  // between the calls below, so the distances stay as put.
  auto put = [&](int i, float distance) {
    set.companeros[size_t(i)]->transform().setPosition(b + Vector3{distance, -b.y, 0});
  };
  put(0, 6);
  put(1, 4);
  put(2, 4);
  EXPECT_FALSE(set.CheckAvailabilityStay(0)) << "a free chase is taken only on entry";
  EXPECT_TRUE(set.CheckAvailability(0)) << "the first candidate always wins";
  // Marks the chase as under way by hand, so that the takeover has a running teammate to stop.
  set.companeros[0]->mover = true;
  EXPECT_TRUE(set.CheckAvailability(1)) << "strictly nearer";
  EXPECT_FALSE(set.companeros[0]->mover) << "the takeover stops the one before";
  set.companeros[1]->mover = true;
  EXPECT_FALSE(set.CheckAvailability(2)) << "as near keeps the chaser";
  EXPECT_TRUE(set.CheckAvailabilityStay(1));
  // Now strictly nearer than the chaser at 4 metres, teammate 2 takes over through the stay check,
  // which works here because a chase is already held.
  put(2, 3);
  EXPECT_TRUE(set.CheckAvailabilityStay(2));
  EXPECT_EQ(set._idPlayerMoving, 2);
  set.ResetDelanteros();
  EXPECT_EQ(set._idPlayerMoving, -1);
  EXPECT_FALSE(set.CheckAvailabilityStay(2)) << "no chaser after the reset";
}

}  // namespace
