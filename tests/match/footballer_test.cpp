// The user's footballer on the real pitch: his run-ups from each play's start, timed so that
// the kick's contact frame meets the ball as he reaches it; the animated copy of the ball in
// the chest control; the celebration's run, camera and skip; the relays' scenes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "match/animation_events.h"
#include "match/ball_animation_events.h"
#include "play_fixture.h"

namespace {

using engine::Vector3;

// The match is kicked off for every test, and each then sets up its own play. The helpers measure
// in world time while they step frames, so the results do not depend on how fast the machine is.
class Footballer : public match_test::PlayTest {
 protected:
  void SetUp() override { kickOff(); }
  Vector3 at() const { return mover->transform().position(); }
  bool kicked() const {
    auto* body = ball->gameObject().getComponent<engine::Rigidbody>();
    // The ball counts as kicked when physics has taken it over and it moves faster than 1 unit a
    // second; slower settling is not mistaken for a shot.
    return !body->isKinematic() && body->velocity().sqrMagnitude() > 1;
  }
  // Seconds from the end of a swipe at the place to the first physics step that moves the ball.
  double secondsToTheKick(Vector3 place, float swipeSeconds = 0.3f) {
    swipeAt(place, swipeSeconds);
    // Read after swipeAt() has returned, so the length of the swipe is not part of the result.
    const double swiped = world.time().time;
    // Gives up after four seconds with -1, which lies outside every expected duration and so fails
    // the caller's check.
    if (!runUntil([&] { return kicked(); }, 4)) return -1;
    return world.time().time - swiped;
  }
  // Seconds until the footballer stops moving.
  double secondsOfRunning() {
    Vector3 last = at();
    double moving = 0;
    // Five still frames in a row end the run, so a short halt in the middle does not. They were
    // counted as running time and are taken off again at the end.
    for (int still = 0; still < 5; moving += kFrame) {
      frame();
      still = (at() - last).sqrMagnitude() < 1e-10f ? still + 1 : 0;
      last = at();
    }
    return moving - 5 * kFrame;
  }
};

// A frame either side, for the frame the animation's transitions and the contact fall on.
constexpr double kFrames = 3 * 0.02;

TEST_F(Footballer, AFreeKicksRunUpGoesFromItsStartToTheBallIn1p3sAndTheContactMeetsItThere) {
  freeKick(-6, -18);
  EXPECT_LT((at() - mover->faltaPos->position()).magnitude(), 1e-4f);
  // The end is noted before the swipe, so that he is compared with the place planned for the
  // run-up and not with one read afterwards.
  const Vector3 end = mover->faltaPosFinal->position();
  EXPECT_NEAR(secondsToTheKick({2, 1, 0}), JugadorMover::kDirectKickDuration, kFrames);
  EXPECT_LT((at() - end).magnitude(), 1e-3f) << "at the run-up's end as the ball goes";
}

TEST_F(Footballer, ACornersRunUpTakes2p233s) {
  corner(false);
  EXPECT_LT((at() - mover->cornerPos->position()).magnitude(), 1e-4f);
  const Vector3 end = mover->cornerPosFinal->position();
  EXPECT_NEAR(secondsToTheKick({0, 1, -6.75f}), JugadorMover::kCornerDuration, kFrames);
  EXPECT_LT((at() - end).magnitude(), 1e-3f);
}

TEST_F(Footballer, APenaltysApproachEndsWhereHeWaitsAndHisLastStepsTake1p033s) {
  penalty();
  const double placed = world.time().time;
  // The approach starts by itself once the penalty is placed, without a swipe, and has to end
  // exactly on the waiting point.
  ASSERT_TRUE(runUntil([&] { return (at() - mover->beginPenalFinalPos).magnitude() < 1e-4f; }, 1));
  EXPECT_NEAR(world.time().time - placed, JugadorMover::kPenaltyBeginDuration, kFrames);
  // He stands waiting when the swipe comes, so the time measured next covers his last steps alone.
  seconds(0.5);
  EXPECT_NEAR(secondsToTheKick({-2.5f, 0.6f, 0}), JugadorMover::kPenaltyKickDuration, kFrames);
  EXPECT_LT((at() - mover->penalFinalPos).magnitude(), 1e-3f);
}

TEST_F(Footballer, APenaltySwipeBeforeTheApproachEndsStartsTheLastStepsFromWhereHeWaits) {
  penalty();
  // No wait before this swipe: the rest of the approach is cut short, and the last steps must
  // still end at the same final place.
  swipeAt({2.5f, 0.6f, 0});
  EXPECT_TRUE((at() - mover->beginPenalFinalPos).magnitude() < 0.1f) << "put on it at once";
  ASSERT_TRUE(runUntil([&] { return kicked(); }, 2));
  EXPECT_LT((at() - mover->penalFinalPos).magnitude(), 1e-3f);
}

TEST_F(Footballer, AChestControlLetsTheUserAimWithTheBallAtHisFeetAndHisRunUpIsAMetreIn1p3s) {
  openPlay(1, {1, 8, -20});
  auto* events = engine::GameObject::find("PlayerGhost")->getComponent<BallAnimationEvents>();
  // While the chest control plays, the real ball is hidden and the copy shown. Once aiming is
  // allowed the two swap, so one of them is visible in both phases.
  frames(3);
  EXPECT_FALSE(events->trueBallRenderer->enabled()) << "the copy flies in";
  EXPECT_TRUE(events->fakeBallRenderer->enabled());
  EXPECT_TRUE(ball->animating);
  ASSERT_TRUE(aimAllowed(3));
  EXPECT_TRUE(events->trueBallRenderer->enabled());
  EXPECT_FALSE(events->fakeBallRenderer->enabled());
  EXPECT_FALSE(ball->animating);
  // The offset is projected on his facing direction, so the check measures how far ahead the ball
  // lies and ignores its height and any sideways part.
  const Vector3 ahead = ball->transform().position() - at();
  EXPECT_NEAR(Vector3::dot(ahead, mover->transform().forward()), 1.15f, 0.1f) << "the ball at his feet, ahead";
  // This run-up has no fixed mark on the pitch; it is measured from wherever the control left him.
  const Vector3 from = at();
  EXPECT_NEAR(secondsToTheKick({-2, 1, 0}), JugadorMover::kDirectKickDuration, kFrames);
  EXPECT_NEAR((at() - from).magnitude(), 1, 1e-3f);
}

TEST_F(Footballer, TheDribbleCarriesHimThreeMetresIn1p733sTouchingTheBallAhead) {
  openPlay(3, {-12, -16});
  const Vector3 from = at();
  EXPECT_NEAR(secondsOfRunning(), JugadorMover::kDribbleDuration, kFrames);
  EXPECT_NEAR((at() - from).magnitude(), mover->recorridoDribble, 0.01f);
  EXPECT_GT(ball->transform().position().z, -16 + 1) << "the touches pushed the ball along";
  EXPECT_TRUE(listener->canShoot) << "the user may shoot during and after it";
}

TEST_F(Footballer, ThePenaltyTypeIsSetOnlyByTheApproach) {
  freeKick(-6, -18);
  // The setter must ignore this type and keep the free kick's.
  mover->SetTipoTiro(Tipo::PENALTY);
  EXPECT_EQ(mover->GetTipoTiro(), Tipo::FALTA);
  // The capture has to exist before the call whose message it is to catch.
  engine::LogCapture log;
  const Vector3 before = at();
  // A direct shot has no starting place of its own, so SetStartPosition() must report that and
  // leave him where he stands.
  mover->currentMove = Tipo::TIRO_DIRECTO;
  mover->SetStartPosition({});
  EXPECT_TRUE(log.contains("tipo movimiento no definido"));
  EXPECT_EQ(at(), before);
}

TEST_F(Footballer, TheAnimationSpeedShortensEveryRunUp) {
  mover->ChangeAnimationSpeed(2);
  EXPECT_FLOAT_EQ(mover->directKickDuration, JugadorMover::kDirectKickDuration / 2);
  EXPECT_FLOAT_EQ(mover->cornerDuration, JugadorMover::kCornerDuration / 2);
  EXPECT_FLOAT_EQ(mover->jugadorAnim->speed(), 2);
  // A speed of 0 cannot divide the durations, so they go back to the base constants. That it gives
  // the full value after a speed of 2 also shows that they are computed from the constants and not
  // from the last result.
  mover->ChangeAnimationSpeed(0);
  EXPECT_FLOAT_EQ(mover->dribbleDuration, JugadorMover::kDribbleDuration) << "no endless run-up";
}

// ---- the celebration -----------------------------------------------------------------------

class Celebration : public Footballer {
 protected:
  // A penalty scored, then what the footballer does.
  void score() {
    // With the goal empty no keeper can stop the shot, so the goal, and with it the celebration,
    // comes every time.
    emptyGoal();
    penalty();
    ASSERT_TRUE(aimAllowed());
    swipeAt({2.6f, 0.9f, 0});
    ASSERT_TRUE(runUntil([&] { return sim->goal; }, 4));
  }
  engine::Camera& celebrationCamera() { return *mover->celebracion; }
  Vector3 cameraAt() { return celebrationCamera().transform().position(); }
};

TEST_F(Celebration, HeRunsToTheNearerPointAndTheCameraTakesOverASecondLater) {
  score();
  const Vector3 start = at();
  frame();
  const bool left = (mover->celebracionIzq->position() - start).sqrMagnitude() <
                    (mover->celebracionDer->position() - start).sqrMagnitude();
  const Vector3 point = (left ? mover->celebracionIzq : mover->celebracionDer)->position();
  // A dot product over 0.99 means he faces the point to within about eight degrees.
  EXPECT_GT(Vector3::dot(mover->transform().forward(), (point - start).normalized()), 0.99f);
  EXPECT_TRUE(sim->passCelebrationButton->activeSelf());
  seconds(1.05);
  EXPECT_TRUE(celebrationCamera().gameObject().activeSelf());
  EXPECT_FALSE(engine::GameObject::find("Camera")->getComponentInChildren<engine::Camera>(true)->enabled());
  EXPECT_FLOAT_EQ(std::fabs(cameraAt().x), 20);
  // The camera waits on the side he runs to: x is -20 for the left point and 20 for the right one.
  EXPECT_EQ(cameraAt().x < 0, left);
  // The run lasts 3 s; then the celebration.
  seconds(2.1);
  EXPECT_NEAR((at() - start).magnitude(), mover->velocidad * JugadorMover::kCelebracionCarrera, 0.2f);
  EXPECT_TRUE(std::string(mover->jugadorAnim->currentStateName()).starts_with("Celebracion"));
  // The play is no longer active but still open: the goal is entered only when the sequence ends
  // or is skipped.
  EXPECT_FALSE(sim->jugadaActiva);
  EXPECT_TRUE(sim->playOpen()) << "booked when the sequence ends";
}

TEST_F(Celebration, OnEqualDistancesHeTakesTheRightPoint) {
  score();
  // Ends the celebration that the goal itself started, so that the call below begins a single new
  // one from the place set here.
  mover->StopRoutinesDeEsteScript();
  mover->transform().setPosition({0, 0, -9});
  mover->StartCelebrationTime();
  frame();
  EXPECT_GT(mover->transform().forward().x, 0);
  seconds(1.05);
  EXPECT_FLOAT_EQ(cameraAt().x, 20);
}

TEST_F(Celebration, OutsideTheBoundsHeDoesNotRunAndTheCameraMakesNoSecondMove) {
  score();
  mover->StopRoutinesDeEsteScript();
  // Beyond the sideways bounds, so he celebrates on the spot, and four seconds later the camera
  // must still be where it began.
  mover->transform().setPosition({24, 0, -9});
  mover->StartCelebrationTime();
  frame();
  EXPECT_TRUE(std::string(mover->jugadorAnim->currentStateName()).starts_with("Celebracion"));
  EXPECT_EQ(at(), (Vector3{24, 0, -9}));
  seconds(4);
  EXPECT_FLOAT_EQ(cameraAt().x, 20);
  EXPECT_FLOAT_EQ(cameraAt().z, -15) << "at its first place";
}

TEST_F(Celebration, AfterACornerHeCelebratesWhereHeStandsAndTheCameraMoves2p5sLater) {
  score();
  mover->StopRoutinesDeEsteScript();
  // The goal came from a penalty, so the flag is set by hand to take the corner's branch.
  sim->corner = true;
  const Vector3 where = at();
  mover->StartCelebrationTime();
  frame();
  EXPECT_EQ(at(), where);
  // The camera is read at 2.4 and again at 2.7 seconds, either side of its move at 2.5.
  seconds(2.4);
  const Vector3 first = cameraAt();
  seconds(0.3);
  EXPECT_GT((cameraAt() - first).magnitude(), 0.1f) << "the second move";
  EXPECT_LE(std::fabs(cameraAt().x), JugadorMover::kLimiteCamaraX);
}

TEST_F(Celebration, TheSkipBooksTheGoalAtOnceAndTheMatchGoesOn) {
  score();
  // By now the celebration camera has taken over, so the skip also has to give the view back to
  // the match camera.
  seconds(1.5);
  tap("BotonSaltarCelebracion");
  EXPECT_EQ(sim->golesJugador, 1);
  EXPECT_FALSE(sim->playOpen());
  EXPECT_FALSE(celebrationCamera().gameObject().activeSelf());
  EXPECT_TRUE(engine::GameObject::find("Camera")->getComponentInChildren<engine::Camera>(true)->enabled());
  EXPECT_FALSE(sim->passCelebrationButton->activeSelf());
  EXPECT_TRUE(loopRuns());
}

TEST_F(Footballer, TheRelaysActOnlyInTheMatchScenes) {
  penalty();
  auto* relay = mover->jugadorAnim->gameObject().getComponent<AnimationEvents>();
  relay->activeScene = "MainMenu";
  // The kick is allowed by hand, so the scene's name is the one thing left that can hold it back;
  // the same call goes through once the name is a match scene's.
  ball->kickEnabled = true;
  relay->ChutarPelota();
  frame();
  EXPECT_FALSE(kicked());
  relay->activeScene = "PlayScenePruebas";
  relay->ChutarPelota();
  frame();
  EXPECT_TRUE(kicked());
}

}  // namespace
