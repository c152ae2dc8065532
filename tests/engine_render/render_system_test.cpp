// The render system with the headless backend: what each camera is asked to draw.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/headless_backend.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace {

using namespace engine;

// Each test builds a scene in `world`, steps it, then reads what the backend recorded. A step
// replaces the records of the one before, so expectations describe the latest step.
class RenderSystemTest : public ::testing::Test {
 protected:
  // Cameras without a target texture take their view size from this screen, hence the width of 540
  // expected further down.
  RenderSystemTest() { world.input().setScreen(540, 960, 160); }

  // The cast is unchecked: it holds as long as the render system still has a HeadlessBackend, so a
  // test that installs another kind of backend can't use this helper.
  const HeadlessBackend& recorded() { return static_cast<HeadlessBackend&>(world.system<RenderSystem>().backend()); }

  Camera& camera(const std::string& name, Vector3 at) {
    auto& o = GameObject::create(name);
    o.transform().setPosition(at);
    return o.addComponent<Camera>();
  }
  // One material per cube makes one surface per cube, so surface counts below are also cube
  // counts.
  MeshRenderer& cube(const std::string& name, Vector3 at, MaterialPtr material) {
    auto& o = GameObject::create(name);
    o.transform().setPosition(at);
    return o.addComponent<MeshRenderer>(Mesh::cube(), std::vector<MaterialPtr>{std::move(material)});
  }

  World world;
};

// Views are recorded in ascending depth: "Front" at -1 comes before "Back" at 5, although it was
// created second. "Back" keeps its default mask and sees both cubes, layer 3 included.
TEST_F(RenderSystemTest, EachCameraDrawsTheRenderersOfItsLayersInDepthOrder) {
  Camera& back = camera("Back", {0, 0, -10});
  back.depth = 5;
  back.clearColor = Color::red();
  Camera& front = camera("Front", {0, 0, -10});
  front.depth = -1;
  // The mask has one bit per layer; bit 3 admits layer 3 and shuts out cube "A", which stays on
  // its default layer.
  front.cullingMask = 1u << 3;
  cube("A", {0, 0, 0}, Material::make("a"));
  cube("B", {1, 0, 0}, Material::make("b")).gameObject().setLayer(3);
  world.step(0.02f);

  // ASSERT stops the test here on a wrong count, because the lines below index into the list.
  ASSERT_EQ(recorded().views().size(), 2u);
  EXPECT_EQ(recorded().views()[0].surfaces.size(), 1u);  // "Front" only sees layer 3
  EXPECT_EQ(recorded().views()[0].surfaces[0].material, "b");
  EXPECT_EQ(recorded().views()[1].surfaces.size(), 2u);
  EXPECT_EQ(recorded().views()[1].clearColor, Color::red());
}

// Covers both ways of switching off a renderer: the component itself and its object. A camera with
// nothing to draw still records a view; a disabled camera records none.
TEST_F(RenderSystemTest, DisabledAndInactiveRenderersAndCamerasDrawNothing) {
  Camera& cam = camera("Cam", {0, 0, -10});
  MeshRenderer& a = cube("A", {0, 0, 0}, Material::make("a"));
  MeshRenderer& b = cube("B", {0, 0, 0}, Material::make("b"));
  a.setEnabled(false);
  b.gameObject().setActive(false);
  world.step(0.02f);
  ASSERT_EQ(recorded().views().size(), 1u);
  EXPECT_TRUE(recorded().views()[0].surfaces.empty());

  cam.setEnabled(false);
  world.step(0.02f);
  EXPECT_TRUE(recorded().views().empty());
}

// From the camera at z -10 the cubes lie 5, 10 and 15 away. "Near" is created first, so plain
// creation order would fail, and so would sorting all three by distance alone.
TEST_F(RenderSystemTest, TransparentSurfacesComeAfterOpaqueOnesFromFarToNear) {
  camera("Cam", {0, 0, -10});
  auto glass = [](const char* name) {
    auto m = Material::make(name);
    m->transparent = true;
    return m;
  };
  cube("Near", {0, 0, -5}, glass("near"));
  cube("Solid", {0, 0, 0}, Material::make("solid"));
  cube("Far", {0, 0, 5}, glass("far"));
  world.step(0.02f);
  auto& s = recorded().views().at(0).surfaces;
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0].material, "solid");
  EXPECT_EQ(s[1].material, "far");
  EXPECT_EQ(s[2].material, "near");
}

// The first frame holds two quads, one added directly and one from the painter. The direct quad is
// dropped after drawing, while the painter stays registered and supplies the single quad of the
// second frame.
TEST_F(RenderSystemTest, OverlayIsDrawnAfterTheCamerasAndEmptiedEachFrame) {
  camera("Cam", {0, 0, -10});
  auto& rs = world.system<RenderSystem>();
  int painted = 0;
  rs.addOverlayPainter([&](DrawList2D& list) {
    ++painted;
    list.add(Quad2D{});
  });
  rs.overlay().add(Quad2D{});
  world.step(0.02f);
  EXPECT_EQ(painted, 1);
  EXPECT_EQ(recorded().overlay().size(), 2u);
  EXPECT_TRUE(rs.overlay().quads().empty());
  world.step(0.02f);
  EXPECT_EQ(recorded().overlay().size(), 1u);
}

// The depths are set against the expected order: -10 would put the screen camera first if a render
// target did not take precedence over depth.
TEST_F(RenderSystemTest, RenderTargetCamerasDrawBeforeScreenCameras) {
  Camera& screen = camera("Screen", {0, 0, -10});
  screen.depth = -10;
  Camera& photo = camera("Photo", {0, 0, -10});
  photo.depth = 10;
  photo.targetTexture = Texture::renderTarget(256, 256, "Foto");
  world.step(0.02f);
  ASSERT_EQ(recorded().views().size(), 2u);
  EXPECT_EQ(recorded().views()[0].target, "Foto");
  EXPECT_EQ(recorded().views()[0].width, 256);
  EXPECT_EQ(recorded().views()[1].target, "");
  EXPECT_EQ(recorded().views()[1].width, 540);
}

}  // namespace
