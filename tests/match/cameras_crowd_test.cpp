// The match camera's turn before the shot by sideways drags in the upper screen, and its
// follow after the kick; the celebration camera's aim height; the stands' crowd offsets and
// phases.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/camera.h"
#include "match/jugador_mover.h"
#include "match/animacion_crowd.h"
#include "match/crowd_animation.h"
#include "match/loock_at_script.h"
#include "match/shoot_gesture_listener.h"
#include "match/spectacular_camera_controller.h"
#include "pitch_fixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Tests run in the built match scene with one rig and one listener. The rig turns from input frame
// by frame and passes the size of its turn to the listener as cameraDeviation, so each test drives
// pointers and steps frames before it reads either object.
class Cameras : public match_test::PitchTest {
 protected:
  void SetUp() override {
    world.input().setScreen(540, 960, 160);
    PitchTest::SetUp();
    rig = engine::GameObject::find("Camera")->getComponent<SpectacularCameraController>();
    listener = engine::GameObject::find("ShootGestureListener")->getComponent<ShootGestureListener>();
    // A starting yaw of 20 rather than 0 shows that the turn is added to the rig's own heading: a
    // turn of 0.5 must end at 20.5.
    rig->transform().setRotation(engine::Quaternion::euler(0, 20, 0));
    rig->CanRotate(true);
  }
  // A finger down at `from`, then moved to `to` in one frame.
  void drag(Vector2 from, Vector2 to) {
    // Down, move and up each get a frame of their own, so the rig sees one long move and can take
    // one step at most.
    world.input().pointerDown(0, from);
    frame();
    world.input().pointerMove(0, to);
    frame();
    world.input().pointerUp(0, to);
    frame();
  }
  // One finger held past 100 pixels to one side, moving a little every frame.
  void holdDrag(float side, int frames) {
    const Vector2 start{270, 700};
    world.input().pointerDown(0, start);
    frame();
    for (int i = 0; i < frames; ++i) {
      // The offset alternates between 110 and 111 pixels, so the pointer really moves in every
      // frame while staying beyond the 100 pixel limit. Each of these frames is worth one
      // half-degree step.
      world.input().pointerMove(0, start + Vector2{side * (110.0f + float(i % 2)), 0});
      frame();
    }
    world.input().pointerUp(0, start);
    frame();
  }
  SpectacularCameraController* rig = nullptr;
  ShootGestureListener* listener = nullptr;
};

// `turn` is the expected currentRotation in degrees, positive for a drag to the right; 0 marks a
// drag that must be ignored.
struct DragCase {
  const char* what;
  Vector2 from, to;
  float turn;
};

TEST_F(Cameras, ADragTurnsTheRigHalfADegreeOnlyWhenLongSidewaysAndHighEnough) {
  const float h = 960;
  // Length is measured along the drag, not across the screen: 101 pixels at 0.506 radians cover
  // only about 88 sideways and still turn the rig. The limits themselves do not count, so exactly
  // 100 pixels, exactly 30 degrees and a start at 0.325 * 960 = 312 pixels up all give 0.
  for (const DragCase& c : {
           DragCase{"101 px right at 29 degrees",
                    {200, 700},
                    {200 + 101 * std::cos(0.506f), 700 + 101 * std::sin(0.506f)},
                    0.5f},
           {"101 px left", {300, 700}, {199, 700}, -0.5f},
           {"exactly 100 px", {200, 700}, {300, 700}, 0},
           {"exactly 30 degrees", {200, 700}, {200 + 120 * std::cos(0.5235988f), 700 + 120 * std::sin(0.5235988f)}, 0},
           {"upward", {200, 500}, {200, 700}, 0},
           {"starting at 0.325 of the height", {200, 0.325f * h}, {350, 0.325f * h}, 0},
           {"starting in the shot's zone", {200, 100}, {350, 100}, 0},
       }) {
    // Turns add up from one touch to the next, so every case starts again from yaw 20 and no turn.
    // Otherwise the left drag after the right one would end at 0 instead of -0.5.
    rig->transform().setRotation(engine::Quaternion::euler(0, 20, 0));
    rig->CanRotate(true);
    drag(c.from, c.to);
    EXPECT_FLOAT_EQ(rig->currentRotation, c.turn) << c.what;
    EXPECT_NEAR(rig->transform().eulerAngles().y, 20 + c.turn, 1e-3f) << c.what;
  }
}

TEST_F(Cameras, TheTurnStopsAtFifteenDegreesEitherWayAndTheDeviationIsItsSize) {
  // Forty steps of half a degree would make 20, so the last ten meet the limit.
  holdDrag(1, 40);
  EXPECT_FLOAT_EQ(rig->currentRotation, 15) << "thirty steps, then no more";
  EXPECT_FLOAT_EQ(listener->cameraDeviation, 15);
  // The second drag goes on from 15, and the steps refused at the limit were not saved up: 15 - 45
  // * 0.5 = -7.5. The listener gets the size without the sign.
  holdDrag(-1, 45);
  EXPECT_FLOAT_EQ(rig->currentRotation, -7.5f);
  EXPECT_FLOAT_EQ(listener->cameraDeviation, 7.5f) << "the absolute turn";
  // From -7.5 fifteen steps reach -15; the other twenty-five must change nothing.
  holdDrag(-1, 40);
  EXPECT_FLOAT_EQ(rig->currentRotation, -15);
}

TEST_F(Cameras, ADragHeldOverTwoSecondsStopsTurning) {
  const Vector2 start{270, 700};
  world.input().pointerDown(0, start);
  frame();
  // For the first hundred frames the finger wavers by a pixel, which uses up the time without
  // turning anything. The ten moves of 120 pixels and more would each turn the rig if the touch
  // were still young enough.
  for (int i = 0; i < 110; ++i) {
    world.input().pointerMove(0, start + Vector2{i < 100 ? 1.0f * float(i % 2) : 120.0f + float(i % 2), 0});
    frame();
  }
  EXPECT_EQ(rig->currentRotation, 0);
}

TEST_F(Cameras, APlayThatCannotTurnKeepsNoDeviationFromTheLastOne) {
  holdDrag(1, 10);
  // Makes sure there is a deviation to clear, or the zero checks below would prove nothing.
  ASSERT_GT(listener->cameraDeviation, 0);
  // Forbidding the turn must also clear both values at once, with no frame in between; a deviation
  // left in the listener would carry over into a play whose camera never turned.
  rig->CanRotate(false);
  EXPECT_EQ(listener->cameraDeviation, 0);
  EXPECT_EQ(rig->currentRotation, 0);
  holdDrag(1, 10);
  EXPECT_EQ(rig->currentRotation, 0) << "no turn either";
}

TEST_F(Cameras, TheFollowsWeightSwellsToItsIntensityHalfwayAndFades) {
  // The samples fit 4 * t * (1 - t) * intensity: at t = 0.25 that is 0.75 * 0.05 = 0.0375, and at
  // the middle the full 0.05.
  for (auto [t, w] : {std::pair{0.0f, 0.0f}, {0.25f, 0.0375f}, {0.5f, 0.05f}, {0.75f, 0.0375f}, {1.0f, 0.0f}})
    EXPECT_NEAR(SpectacularCameraController::FollowWeight(t, 0.05f), w, 1e-6f) << t;
  // The same curve at 1.2 gives about -0.048. The sign tells that the follow is over, so the
  // weight is not clamped at 0.
  EXPECT_LT(SpectacularCameraController::FollowWeight(1.2f, 0.05f), 0) << "past the end: the rig rests";
}

TEST_F(Cameras, AfterAKickTheRigDriftsForASecondAndTurnsToTheBallForTwoAndAHalfButNotForAPenalty) {
  JugadorMover& mover = *engine::GameObject::find("PlayerNoDebug")->getComponent<JugadorMover>();
  mover.SetTipoTiro(JugadorMover::TipoMovimiento::PENALTY);
  const Vector3 placed = rig->transform().position();
  rig->Stop();
  rig->TriggerCameraAnimation();
  EXPECT_TRUE(rig->running && rig->moved);
  seconds(1);
  EXPECT_EQ(rig->transform().position(), placed) << "a penalty's rig stays";

  mover.SetTipoTiro(JugadorMover::TipoMovimiento::FALTA);
  rig->Stop();
  rig->transform().setPosition({-8, 0.1f, -20});
  rig->transform().setRotation(engine::Quaternion::identity());
  ball->transform().setPosition({6, 1, -6});
  rig->TriggerCameraAnimation();
  rig->TriggerCameraAnimation();  // a second kick event starts no second follow
  // Just past the one-second drift, so the position read next should be the final one.
  seconds(1.05);
  const Vector3 afterOneSecond = rig->transform().position();
  // Checks only that the rig came nearer to this point than where it was placed, not how far it
  // drifted.
  EXPECT_LT((afterOneSecond - Vector3{0, 0.5f, -11}).magnitude(),
            (Vector3{-8, 0.1f, -20} - Vector3{0, 0.5f, -11}).magnitude());
  const float yaw = rig->transform().eulerAngles().y;
  seconds(0.5);
  EXPECT_NEAR((rig->transform().position() - afterOneSecond).magnitude(), 0, 1e-4f) << "the drift is over";
  EXPECT_NE(rig->transform().eulerAngles().y, yaw) << "the turn goes on";
  // 1.05 + 0.5 + 1.1 = 2.65 seconds since the kick, just past the end of the turn; the next half
  // second must leave the yaw alone.
  seconds(1.1);
  const float settled = rig->transform().eulerAngles().y;
  seconds(0.5);
  EXPECT_NEAR(rig->transform().eulerAngles().y, settled, 1e-3f) << "past 2.5 s it rests";
  // The ball was placed higher than the rig, so looking straight at it would have tilted the rig
  // as well.
  EXPECT_NEAR(rig->transform().eulerAngles().x, 0, 1e-3f) << "only about the vertical";
}

TEST_F(Cameras, TheCelebrationCamerasAimRisesWhileItLooksDownTooSteeplyAndNeverRunsAway) {
  JugadorMover& mover = *engine::GameObject::find("PlayerNoDebug")->getComponent<JugadorMover>();
  auto* aim = mover.celebracion->gameObject().getComponent<LoockAtScript>();
  aim->gameObject().setActive(true);
  frame();
  ASSERT_TRUE(aim->target);
  aim->target->setPosition({0, 0, -10});
  aim->altura = true;
  aim->y = 0;
  // Six up and four back from the target is a view of about 56 degrees downwards, steep enough to
  // make the aim rise.
  aim->transform().setPosition({0, 6, -14});  // well above, looking down steeply
  frames(400);
  const float risen = aim->y;
  EXPECT_GT(risen, 0) << "it rose";
  frames(100);
  EXPECT_NEAR(aim->y, risen, 1e-4f) << "once level enough it stays";
  // With only a millimetre of horizontal distance the view stays steep until the aim is
  // practically level with the camera at height 6. The bound of 6.5 catches an aim that goes on
  // climbing.
  aim->transform().setPosition({0, 6, -10.001f});  // right above: it must not climb past itself
  frames(2000);
  EXPECT_LT(aim->y, 6.5f);
}

TEST_F(Cameras, TheStandBehindTheGoalStepsItsRowsFourTimesASecondWhileActive) {
  CrowdAnimation* crowd = ball->crowd.get();
  ASSERT_TRUE(crowd) << "the ball knows the crowd of this match's stadium";
  crowd->mat->textureOffset = {0, 0};
  crowd->t = 0;
  std::vector<float> offsets;
  for (int i = 0; i < 5; ++i) {
    // The extra frame lets the step's timer run out before the offset is read, so each pass sees
    // exactly one new step.
    seconds(crowd->stepTime + kFrame);
    offsets.push_back(crowd->mat->textureOffset.y);
  }
  // A step is a quarter of the texture, and after 0.75 the offset wraps to 0 instead of growing to
  // 1.
  EXPECT_EQ(offsets, (std::vector<float>{0.25f, 0.5f, 0.75f, 0, 0.25f}));
  crowd->ActiveCrowd(false);
  seconds(1);
  EXPECT_EQ(crowd->mat->textureOffset.y, 0.25f) << "still while the user aims";
}

TEST_F(Cameras, ASideStandSwaysBackAndForthThroughFivePhases) {
  animacion_crowd sway;
  std::vector<float> phases;
  for (int i = 0; i < 10; ++i) {
    sway.Invoque();
    phases.push_back(sway.fase);
  }
  // Both ends, 4 and 0, appear once per swing: the direction turns there without a repeated phase,
  // so a full cycle takes eight steps.
  EXPECT_EQ(phases, (std::vector<float>{1, 2, 3, 4, 3, 2, 1, 0, 1, 2}));
  // The loop skips a stand that is absent or has no sway component, so this flag keeps the test
  // from passing without having checked one.
  bool found = false;
  for (const char* stand : {"GradaIzquierda", "GradaDerecha"})
    if (engine::GameObject* grada = engine::GameObject::find(stand))
      if (auto* side = grada->transform().find("Gradas")->gameObject().getComponent<animacion_crowd>()) {
        found = true;
        // The scene has been running already, so phase and direction are put back to the start of
        // the forward swing before timing.
        side->fase = 0;
        side->forwards = true;
        seconds(side->speed * 2 + kFrame);
        frame();  // the offset follows the phase at the next frame step
        EXPECT_GE(side->fase, 1) << stand << " steps on its timer";
        EXPECT_NEAR(side->personillas->textureOffset.y, side->fase * 0.25f, 1e-5f) << stand;
      }
  EXPECT_TRUE(found);
}

}  // namespace
