// A mesh riding on bones is posed again only when a bone or the renderer has moved.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/headless_backend.h"
#include "engine/render/render_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;

// One bone carries the whole cube, whose top is 0.5 above its centre, so the posed top is the
// bone's world height plus 0.5.
class SkinnedMesh : public test::WorldTest {
 protected:
  SkinnedMesh() {
    auto& eye = GameObject::create("Camera");
    eye.transform().setPosition({0, 1, -5});
    eye.addComponent<Camera>();
    auto& figure = GameObject::create("Figure");
    // As a child of the figure, the bone also moves in the world when only the figure is moved.
    bone = &GameObject::create("Bone", &figure.transform()).transform();
    renderer = &figure.addComponent<SkinnedMeshRenderer>();
    renderer->mesh = Mesh::cube();
    renderer->bones = {bone};
    // One entry per vertex, each an index into `bones`; 0 ties them all to the single bone.
    renderer->vertexBones.assign(renderer->mesh->vertices.size(), 0);
    frame();
  }
  // The version changes when the mesh is posed anew, so an equal version means the work was
  // skipped.
  uint64_t posedVersion() const { return renderer->posedMesh()->version(); }
  float posedTop() const { return renderer->posedMesh()->boundsMax().y; }

  Transform* bone = nullptr;
  SkinnedMeshRenderer* renderer = nullptr;
};

TEST_F(SkinnedMesh, StandingStillKeepsThePose) {
  const uint64_t before = posedVersion();
  frames(3);
  EXPECT_EQ(posedVersion(), before);
}

// The bone at height 2 gives 2 + 0.5 = 2.5. Raising the figure by 1 lifts the bone to 3 and the
// top to 3.5, which shows that the posed bounds are in world space.
TEST_F(SkinnedMesh, AMovedBoneOrFigureIsPosedAgain) {
  bone->setLocalPosition({0, 2, 0});
  frame();
  EXPECT_NEAR(posedTop(), 2.5f, 1e-4f);
  renderer->transform().setPosition({0, 1, 0});
  frame();
  EXPECT_NEAR(posedTop(), 3.5f, 1e-4f);
}

// Without its bone the cube follows the renderer at the origin, so the top falls from 2.5 to 0.5.
// The fixture's `bone` pointer must not be used after destroyNow.
TEST_F(SkinnedMesh, ABoneThatGoesLeavesItsVerticesOnTheRenderer) {
  bone->setLocalPosition({0, 2, 0});
  frame();
  world.destroyNow(bone->gameObject());
  frame();
  EXPECT_NEAR(posedTop(), 0.5f, 1e-4f);
}

// A backend that draws vertices, reduced to counting the top of what it is handed.
class VertexBackend : public HeadlessBackend {
 public:
  // The pointer is borrowed: the float has to outlive the last frame drawn with this backend.
  explicit VertexBackend(float* top) : top_(top) {}
  bool drawsVertices() const override { return true; }
  void drawView(const CameraView& view, const std::vector<DrawItem>& items, const SceneLighting& light) override {
    // With several items the last one wins, which suits a scene of one surface. An empty mesh
    // reports -1 instead of meaningless bounds.
    for (const DrawItem& d : items) *top_ = d.mesh->vertexCount() ? d.mesh->boundsMax().y : -1;
    HeadlessBackend::drawView(view, items, light);
  }

 private:
  float* top_;
};

// The first half stays headless, where the item is counted and the pose is made on request. The
// second half swaps the backend and reads `top` without calling posedMesh(), so the 3 + 0.5 must
// have been posed before drawView ran.
TEST_F(SkinnedMesh, AHeadlessFrameNamesTheSurfacesAndABackendThatDrawsVerticesGetsThemPosed) {
  renderer->setSharedMaterials({Material::make("Piel", Color::white())});
  bone->setLocalPosition({0, 2, 0});
  frame();
  EXPECT_EQ(world.system<RenderSystem>().lastFrame().drawItems, 1);
  EXPECT_NEAR(posedTop(), 2.5f, 1e-4f);  // posed when asked for

  float top = 0;
  world.system<RenderSystem>().setBackend(std::make_unique<VertexBackend>(&top));
  bone->setLocalPosition({0, 3, 0});
  frame();
  EXPECT_NEAR(top, 3.5f, 1e-4f);  // posed within the frame that drew it
}

}  // namespace
