// Screen, viewport and world conversions of the perspective camera.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "tests/support/expect_near.h"

namespace {

using namespace engine;

// Checks how the camera converts points between world, viewport and screen, and which camera
// counts as the main one. The fixture sets a 540 by 960 screen and an unturned camera at (1, 2,
// -10) looking along +z, so expected values can be worked out by hand: a point at z 0 is 10 ahead.
// Converted points carry that distance in z. The tests change the camera's public fields and
// convert again straight away, without stepping the world.
class CameraTest : public ::testing::Test {
 protected:
  CameraTest() {
    // The world member is already built when this body runs, and it has to be, since
    // GameObject::create is given no world.
    world.input().setScreen(540, 960, 160);
    auto& o = GameObject::create("Cam");
    o.transform().setPosition({1, 2, -10});
    cam = &o.addComponent<Camera>();
  }
  World world;
  Camera* cam;
};

void expectNear(Vector3 a, Vector3 b, float eps = 1e-3f) { test::expectNear(a, b, eps); }

TEST_F(CameraTest, PointAheadLandsInTheScreenCentreAtItsDistance) {
  expectNear(cam->worldToScreenPoint({1, 2, 0}), {270, 480, 10});
  expectNear(cam->worldToViewportPoint({1, 2, 0}), {0.5f, 0.5f, 10});
}

TEST_F(CameraTest, TopEdgeOfTheFieldOfViewIsTheTopOfTheScreen) {
  cam->fieldOfView = 90;  // half-height of the view at distance d is d
  // At distance 10 the view reaches 10 up from the camera's y of 2, so y 12 lands on the top row,
  // 960.
  expectNear(cam->worldToScreenPoint({1, 12, 0}), {270, 960, 10});
  // Aspect 540:960 scales the horizontal extent.
  expectNear(cam->worldToScreenPoint({1 + 10 * 540.0f / 960, 2, 0}), {540, 480, 10});
}

TEST_F(CameraTest, ScreenToWorldUndoesWorldToScreenForEveryCorner) {
  cam->transform().setEulerAngles({20, -35, 0});
  for (Vector3 screen : {Vector3{0, 0, 3}, Vector3{540, 0, 7}, Vector3{540, 960, 0.5f}, Vector3{123, 456, 42}}) {
    Vector3 world = cam->screenToWorldPoint(screen);
    // The tolerance is wider than the default because small errors in the world point are
    // magnified into pixels.
    expectNear(cam->worldToScreenPoint(world), screen, 2e-2f);
  }
}

TEST_F(CameraTest, RayThroughAScreenPointPassesThroughWhatShowsThere) {
  cam->transform().setEulerAngles({10, 25, 0});
  Vector3 target{4, 0.5f, 3};
  Vector3 screen = cam->worldToScreenPoint(target);
  Ray ray = cam->screenPointToRay({screen.x, screen.y});
  EXPECT_NEAR(ray.direction.magnitude(), 1, 1e-4f);
  // This dot product is the distance along the ray only because the direction has length 1, as
  // checked just above.
  float along = Vector3::dot(target - ray.origin, ray.direction);
  expectNear(ray.point(along), target, 1e-2f);
  // The ray starts on the near plane.
  EXPECT_NEAR(cam->worldToScreenPoint(ray.origin).z, cam->nearClip, 1e-3f);
}

TEST_F(CameraTest, ViewportConversionUsesTheCamerasPixelRect) {
  // The rect covers x 270 to 540 and y 0 to 480 in pixels, so its centre is (405, 240).
  cam->viewport = {0.5f, 0, 0.5f, 0.5f};
  expectNear(cam->screenToViewportPoint({270, 0, 1}), {0, 0, 1});
  expectNear(cam->screenToViewportPoint({540, 480, 1}), {1, 1, 1});
  expectNear(cam->viewportToScreenPoint({0.5f, 0.5f, 2}), {405, 240, 2});
  EXPECT_EQ(cam->pixelWidth(), 270);
}

TEST_F(CameraTest, RenderTargetSizeReplacesTheScreen) {
  cam->targetTexture = Texture::renderTarget(200, 100, "Photo");
  EXPECT_EQ(cam->pixelWidth(), 200);
  EXPECT_FLOAT_EQ(cam->aspect(), 2);
  expectNear(cam->worldToScreenPoint({1, 2, 0}), {100, 50, 10});
}

// A zero angle, a zero near plane and a negative viewport size all invite a division by zero. Only
// finite results are required, not particular ones.
TEST_F(CameraTest, DegenerateSettingsStayFinite) {
  cam->fieldOfView = 0;
  cam->nearClip = 0;
  cam->farClip = -5;
  cam->viewport = {2, 2, -1, -1};
  Vector3 p = cam->worldToScreenPoint({1, 2, 5});
  Ray r = cam->screenPointToRay({10, 10});
  for (float v : {p.x, p.y, p.z, r.origin.x, r.direction.x, r.direction.z}) EXPECT_TRUE(std::isfinite(v));
}

TEST_F(CameraTest, MainCameraPrefersTheTaggedOne) {
  auto& other = GameObject::create("Other");
  Camera& tagged = other.addComponent<Camera>();
  // With no tagged camera, the untagged one created first is chosen. A disabled camera is passed
  // over even when it is tagged.
  EXPECT_EQ(Camera::main(), cam);
  other.setTag("MainCamera");
  EXPECT_EQ(Camera::main(), &tagged);
  tagged.setEnabled(false);
  EXPECT_EQ(Camera::main(), cam);
}

}  // namespace
