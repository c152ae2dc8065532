// The swipe listener on the real pitch, a penalty waiting for its swipe: which swipes count
// (where they start, how long, which way, for how long the finger moves, where they aim,
// which finger), and the shot description a recorded swipe gives.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/base/log.h"
#include "match/ui_shot_indicator.h"
#include "play_fixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class Gesture : public match_test::PlayTest {
 protected:
  void SetUp() override {
    kickOff();
    penalty();
    ASSERT_TRUE(aimAllowed());
    listener->OnShotGesture.add([this](const ShootInfo& shot) { shots.push_back(shot); });
  }
  // Finger 0 down at the first point, one move a frame through the others, up at the last.
  void swipe(const std::vector<Vector2>& points, int finger = 0) {
    engine::Input& input = world.input();
    input.pointerDown(finger, points.front());
    frame();
    for (size_t i = 1; i < points.size(); ++i) {
      input.pointerMove(finger, points[i]);
      frame();
    }
    input.pointerUp(finger, points.back());
    frame();
  }
  // A straight swipe from `from` to `to` in `moves` frames.
  static std::vector<Vector2> straight(Vector2 from, Vector2 to, int moves = 10) {
    std::vector<Vector2> points;
    for (int i = 0; i <= moves; ++i) points.push_back(Vector2::lerp(from, to, static_cast<float>(i) / moves));
    return points;
  }
  static Vector2 viewport(float x, float y) { return {x * match_test::kWidth, y * match_test::kHeight}; }
  // Inches on the test screen.
  static float inches(float n) { return n * match_test::kDpi; }
  // Where the screen shows the goal plane's point this many degrees off the line at goal,
  // level with the camera.
  Vector2 degreesOff(float degrees) const {
    const Vector3 eye = engine::Camera::main()->transform().position();
    const float t = -eye.z;
    return screenOf({eye.x + std::tan(degrees * engine::kDeg2Rad) * t, eye.y, 0});
  }

  std::vector<ShootInfo> shots;
};

TEST_F(Gesture, ASwipeCountsOnlyWhenItStartsNearTheBottomCentre) {
  struct Case {
    Vector2 start;
    bool counts;
  };
  for (const Case c : {Case{{0.5f, 0.32f}, true}, {{0.5f, 0.34f}, false}, {{0.75f, 0.125f}, false}}) {
    shots.clear();
    listener->EnableKickGesture();
    const Vector2 from = viewport(c.start.x, c.start.y);
    swipe(straight(from, screenOf({1.5f, 1, 0})));
    EXPECT_EQ(shots.size(), c.counts ? 1u : 0u) << c.start.x << ", " << c.start.y;
  }
}

struct Shape {
  const char* what;
  std::vector<Vector2> points;
  bool counts;
};

class Shapes : public Gesture, public ::testing::WithParamInterface<int> {
 public:
  static std::vector<Shape> cases() {
    // High in the start zone: a short swipe from here still aims down the pitch, within the
    // aiming cone, and so counts or not by its shape alone.
    const Vector2 s = viewport(0.5f, 0.3f);
    return {
        {"0.21 inch up", straight(s, s + Vector2{0, inches(0.21f)}), true},
        {"0.19 inch up", straight(s, s + Vector2{0, inches(0.19f)}), false},
        {"ending level with its start", straight(s, s + Vector2{inches(0.3f), 0}), true},
        {"ending below its start", straight(s, s + Vector2{inches(0.3f), -2}), false},
        {"its middle below its start, ending high",
         {s, s + Vector2{2, -20}, s + Vector2{4, -30}, s + Vector2{6, -10}, s + Vector2{8, 200}, s + Vector2{10, 300}},
         false},
        {"two points only", {s, s + Vector2{0, 300}}, false},
    };
  }
};

TEST_P(Shapes, ASwipeCountsWhenLongEnoughAndNotRunningDown) {
  const Shape c = cases()[static_cast<size_t>(GetParam())];
  swipe(c.points);
  EXPECT_EQ(shots.size(), c.counts ? 1u : 0u) << c.what;
  // A swipe that does not count leaves the user to swipe again.
  EXPECT_EQ(listener->canShoot, !c.counts) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, Shapes, ::testing::Range(0, 6));

TEST_F(Gesture, TheSwipesTimeIsCappedAtTheShotBarsAndALongerHoldIsDropped) {
  const Vector2 s = viewport(0.5f, 0.15f), e = screenOf({1, 1, 0});
  // More than 5 s: dropped while the finger moves, and lifting it does nothing.
  swipe(straight(s, e, 260));
  EXPECT_TRUE(shots.empty());
  EXPECT_FALSE(listener->touchIsTracked);
  // 3.5 s of movement: the shot takes the bar's 3 s.
  swipe(straight(s, e, 175));
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_FLOAT_EQ(shots[0].gestureTime, sim->uiShot->GetMaxTime());
}

TEST_F(Gesture, TheAimingConeWidensWithTheCamerasTurn) {
  const Vector2 s = viewport(0.5f, 0.15f);
  swipe(straight(s, degreesOff(34)));
  EXPECT_TRUE(shots.empty()) << "34 degrees off a cone of 30";
  listener->SetCameraDeviation(10);
  swipe(straight(s, degreesOff(34)));
  EXPECT_EQ(shots.size(), 1u) << "34 degrees off a cone of 35";
}

TEST_F(Gesture, OnlyTheFirstFingerSwipes) {
  engine::Input& input = world.input();
  // A second finger's swipe while the first rests outside the zone starts nothing.
  input.pointerDown(0, viewport(0.1f, 0.9f));
  frame();
  swipe(straight(viewport(0.5f, 0.15f), screenOf({1, 1, 0})), 1);
  EXPECT_TRUE(shots.empty());
  input.pointerUp(0, viewport(0.1f, 0.9f));
  frame();
  // The first finger's swipe is not ended by a second finger that lifts meanwhile.
  const auto path = straight(viewport(0.5f, 0.15f), screenOf({1, 1, 0}));
  input.pointerDown(0, path.front());
  input.pointerDown(1, viewport(0.5f, 0.12f));
  frame();
  for (size_t i = 1; i < path.size(); ++i) {
    input.pointerMove(0, path[i]);
    if (i == 3) input.pointerUp(1, viewport(0.5f, 0.12f));
    frame();
  }
  EXPECT_TRUE(shots.empty()) << "still down";
  input.pointerUp(0, path.back());
  frame();
  EXPECT_EQ(shots.size(), 1u);
}

TEST_F(Gesture, AfterAShotNoSwipeIsReadUntilTheGestureIsEnabledAgain) {
  const auto path = straight(viewport(0.5f, 0.15f), screenOf({1, 1, 0}));
  swipe(path);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_FALSE(listener->canShoot);
  swipe(path);
  EXPECT_EQ(shots.size(), 1u);
  listener->EnableKickGesture();
  swipe(path);
  EXPECT_EQ(shots.size(), 2u);
}

TEST_F(Gesture, ARecordedSwipeDescribesItsShot) {
  const Vector2 start = viewport(0.5f, 0.15f), end = screenOf({-2, 1.2f, 0});
  // Bowed to the left, greatest halfway.
  std::vector<Vector2> points;
  for (int i = 0; i <= 20; ++i) {
    const float t = i / 20.0f;
    points.push_back(Vector2::lerp(start, end, t) - Vector2{40 * 4 * t * (1 - t), 0});
  }
  swipe(points);
  ASSERT_EQ(shots.size(), 1u);
  const ShootInfo& shot = shots[0];
  const Vector2 middle = points[points.size() / 2];
  const float deg = ShootGestureListener::rad2DegFactor;
  const float curve =
      std::atan2(middle.y - start.y, middle.x - start.x) * deg - std::atan2(end.y - start.y, end.x - start.x) * deg;
  EXPECT_NEAR(shot.Curve, curve, 1e-3f);
  EXPECT_GT(shot.Curve, 0) << "its middle lies left of the chord";
  EXPECT_NEAR(shot.gestureHeight, (end.y - start.y) / match_test::kDpi, 1e-4f);
  EXPECT_NEAR(shot.gestureTime, 20 * kFrame, 1e-4f);
  EXPECT_NEAR(shot.TargetPosition.x, -2, 0.05f);
  EXPECT_NEAR(shot.TargetPosition.y, 1.2f, 0.05f);
  EXPECT_NEAR(shot.TargetPosition.z, 0, 1e-3f) << "on the goal line's plane";
  const Vector3 eye = listener->projectingCamera->transform().position();
  EXPECT_LT((shot.Force - (shot.TargetPosition - eye).normalized()).magnitude(), 1e-4f);
  const float yaw = listener->projectingCamera->transform().eulerAngles().y * engine::kDeg2Rad;
  EXPECT_LT((shot.PerpendicularForce - Vector3{std::cos(yaw), 0, -std::sin(yaw)}).magnitude(), 1e-5f);
}

TEST_F(Gesture, ASwipeAimedShortOfTheGoalAimsAtTheGround) {
  swipe(straight(viewport(0.5f, 0.15f), screenOf({0.5f, 0, -4})));
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_NEAR(shots[0].TargetPosition.y, 0, 1e-3f);
  EXPECT_NEAR(shots[0].TargetPosition.z, -4, 0.05f);
}

TEST_F(Gesture, ASwipeThatAimsAtNothingIsNoShot) {
  // The aiming plane behind the camera: no ray meets it ahead.
  listener->goalPosition->setPosition({0, 0, -40});
  sim->uiShot->indicator->transform().setLocalPosition(sim->uiShot->finalPos);
  swipe(straight(viewport(0.5f, 0.15f), screenOf({1, 1, 0})));
  EXPECT_TRUE(shots.empty());
  EXPECT_TRUE(listener->canShoot) << "the user may swipe again";
  EXPECT_EQ(sim->uiShot->indicator->transform().localPosition(), sim->uiShot->initPos) << "the bar starts again";
}

TEST_F(Gesture, AScreenWithoutADensityIsMeasuredAtTheFallbackOne) {
  for (float dpi : {0.0f, -5.0f, std::nanf("")}) {
    world.input().setScreen(match_test::kWidth, match_test::kHeight, dpi);
    EXPECT_FLOAT_EQ(ShootGestureListener::screenDensity(), ShootGestureListener::kFallbackDpi) << dpi;
  }
  // At the fallback density, a quarter inch is a shot; at the reported 0 it would be infinite.
  world.input().setScreen(match_test::kWidth, match_test::kHeight, 0);
  const Vector2 s = viewport(0.5f, 0.2f);
  swipe(straight(s, s + Vector2{0, 0.25f * ShootGestureListener::kFallbackDpi}));
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_NEAR(shots[0].gestureHeight, 0.25f, 1e-3f);
}

// A corner from the left: the cross aims at the penalty area's plane, facing the corner.
class CornerGesture : public Gesture {
 protected:
  void SetUp() override {}
};

TEST_F(CornerGesture, ACornersSwipeAimsAtTheAreaAcrossTheCone) {
  kickOff();
  corner(true);
  ASSERT_TRUE(aimAllowed());
  listener->OnShotGesture.add([this](const ShootInfo& shot) { shots.push_back(shot); });
  ASSERT_TRUE(ball->derecha);
  const Vector3 area = engine::GameObject::find("CentroArea")->transform().position();
  swipe(straight(viewport(0.5f, 0.15f), screenOf(area + Vector3{0, 1.5f, 2})));
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(listener->goalNormal, (Vector3{-1, 0, 0}));
  EXPECT_NEAR(shots[0].TargetPosition.x, area.x, 1e-3f) << "on the plane through the area's centre";
  EXPECT_NEAR(shots[0].TargetPosition.z, area.z + 2, 0.1f);
}

}  // namespace
