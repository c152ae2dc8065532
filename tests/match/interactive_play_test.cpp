// Plays taken with swipes through the real match scene, headless and seeded: each is booked
// with its outcome and the minute loop goes on; a play whose animation stalls still ends, and
// no swipe kicks between plays.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/base/log.h"
#include "play_fixture.h"

namespace {

using engine::Vector3;

class InteractivePlay : public match_test::PlayTest {
 protected:
  // A ball carried by hand is kinematic, and one at rest is slower than 1 m/s, so neither counts.
  // This tells only the present state: a kicked ball that has come to rest no longer answers true.
  bool kicked() const {
    auto* body = ball->gameObject().getComponent<engine::Rigidbody>();
    return !body->isKinematic() && body->velocity().sqrMagnitude() > 1;
  }
  // The seconds from the kick to the booking.
  double bookedAfterTheKick(double maxSeconds) {
    // Either time-out gives -1, which no real duration can be, so the caller's comparison fails
    // instead of passing on a wrong time.
    if (!runUntil([&] { return kicked(); }, 4)) return -1;
    const double kick = world.time().time;
    if (!playBooked(maxSeconds)) return -1;
    return world.time().time - kick;
  }
};

TEST_F(InteractivePlay, APenaltyShotIntoTheCornerIsAGoal) {
  kickOff();
  emptyGoal();
  penalty();
  ASSERT_TRUE(aimAllowed());
  seconds(0.8);  // the approach
  swipeAt({2.6f, 0.8f, 0});
  ASSERT_TRUE(runUntil([&] { return sim->goal; }, 3));
  EXPECT_EQ(sim->team1Gol, 1);
  // team1Gol rises as the ball crosses the line, while golesJugador is read only after the
  // booking, which waits for the goal's sequence to end.
  ASSERT_TRUE(playBooked(11));
  EXPECT_EQ(sim->golesJugador, 1);
  EXPECT_EQ(manager().GamePersistentData().TotalGoals(), 1);
  EXPECT_TRUE(loopRuns());
}

TEST_F(InteractivePlay, APenaltyWideIsAFailureASecondAfterTheBallGoesOut) {
  kickOff();
  penalty();
  ASSERT_TRUE(aimAllowed());
  swipeAt({7, 0.5f, 0});
  ASSERT_TRUE(runUntil([&] { return kicked(); }, 3));
  ASSERT_TRUE(runUntil([&] { return ball->transform().position().z > 0.3f; }, 2)) << "out past the post";
  // The two waits together pin the booking between 0.9 and 1.2 s after the ball is seen past the
  // line.
  seconds(0.9);
  EXPECT_TRUE(sim->playOpen());
  ASSERT_TRUE(playBooked(0.3));
  EXPECT_EQ(sim->team1Gol, 0);
  EXPECT_EQ(sim->aciertos, 0);
  EXPECT_TRUE(loopRuns());
}

TEST_F(InteractivePlay, AFreeKickIntoTheWallStopsThereAndFailsWhenTheShotTimesOut) {
  kickOff();
  freeKick(0, -20);
  ASSERT_TRUE(aimAllowed());
  const float wallZ = sim->jugadores->barrera->transform().position().z;
  swipeAt({0, 0.8f, 0});
  const double booked = bookedAfterTheKick(6);
  // The time-out is measured from the kick, not from the swipe, because the run-up lies between
  // them. A -1 from the helper fails here too.
  EXPECT_NEAR(booked, Pelota::kFinAlChutar, 0.05);
  EXPECT_LT(ball->transform().position().z, wallZ) << "the wall stopped it";
  EXPECT_EQ(sim->team1Gol, 0);
  EXPECT_TRUE(loopRuns());
}

TEST_F(InteractivePlay, ACornerCrossedIntoTheAreaIsBookedAndTheMinutesGoOn) {
  kickOff();
  corner(true);
  ASSERT_TRUE(aimAllowed());
  swipeAt(engine::GameObject::find("CentroArea")->transform().position() + Vector3{0, 1, 0}, 0.3f);
  ASSERT_TRUE(runUntil([&] { return kicked(); }, 4)) << "after the corner's run-up";
  EXPECT_GT(ball->gameObject().getComponent<engine::Rigidbody>()->velocity().x, 5) << "across toward the area";
  ASSERT_TRUE(playBooked(6));
  EXPECT_EQ(sim->numParticipaciones, 1);
  EXPECT_TRUE(loopRuns());
}

TEST_F(InteractivePlay, ADribbleEndingInAShotScores) {
  kickOff();
  emptyGoal();
  openPlay(3, {-8, -16});
  ASSERT_TRUE(aimAllowed(1)) << "the dribble lets the user shoot";
  seconds(0.6);
  swipeAt({2.8f, 0.8f, 0});
  ASSERT_TRUE(runUntil([&] { return sim->goal; }, 4));
  ASSERT_TRUE(playBooked(11));
  EXPECT_EQ(sim->golesJugador, 1);
  EXPECT_TRUE(loopRuns());
}

TEST_F(InteractivePlay, APlayWhoseAnimationNeverLetsTheUserAimEndsAsAFailure) {
  kickOff();
  engine::LogCapture log;
  openPlay(1, {1, 8, -20});
  mover->jugadorAnim->setEnabled(false);  // the chest control never ends
  // The limit is bracketed: still no aim half a second before it, then a booking at most half a
  // second after it.
  EXPECT_FALSE(aimAllowed(ball->tiempoMaximoAnimacion - 0.5));
  ASSERT_TRUE(playBooked(1));
  EXPECT_TRUE(log.contains("the play ends as a failure"));
  EXPECT_EQ(sim->aciertos, 0);
  EXPECT_TRUE(loopRuns());
}

TEST_F(InteractivePlay, AShotWhoseKickNeverComesEndsAsAFailure) {
  kickOff();
  freeKick(-6, -18);
  ASSERT_TRUE(aimAllowed());
  swipeAt({1, 1, 0});
  mover->jugadorAnim->setEnabled(false);  // the run-up's clip stops short of its contact
  // Here the limit counts from about the swipe, not from the start of the play. The play is still
  // open half a second before it, and kicked() staying false shows that no shot ended it.
  seconds(ball->tiempoMaximoAnimacion - 0.5);
  EXPECT_TRUE(sim->playOpen());
  ASSERT_TRUE(playBooked(1));
  EXPECT_FALSE(kicked());
  EXPECT_TRUE(loopRuns());
}

TEST_F(InteractivePlay, NoSwipeKicksBetweenPlaysNotEvenAfterAGoalsReArming) {
  kickOff();
  emptyGoal();
  penalty();
  ASSERT_TRUE(aimAllowed());
  swipeAt({-2.6f, 1.5f, 0});
  ASSERT_TRUE(runUntil([&] { return sim->goal; }, 3));
  ASSERT_TRUE(playBooked(11));
  seconds(0.1);  // the sequence re-arms the ball
  // Both guards are checked, the listener's and the ball's, before another swipe is tried; the
  // wait after it gives a kick time to show.
  EXPECT_FALSE(listener->canShoot);
  EXPECT_FALSE(ball->kickEnabled);
  swipeAt({0, 1, 0});
  seconds(1.5);
  EXPECT_FALSE(kicked());
}

}  // namespace
