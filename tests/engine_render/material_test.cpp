// Materials shared between renderers and the copies a renderer makes of its own.
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace {

using namespace engine;

class MaterialTest : public ::testing::Test {
 protected:
  // Each renderer gets one slot holding the same crowd pointer, so a write through one is seen by
  // the others until a slot is given its own copy.
  MeshRenderer& renderer(const char* name) {
    return GameObject::create(name).addComponent<MeshRenderer>(Mesh::cube(), std::vector<MaterialPtr>{crowd});
  }
  World world;
  MaterialPtr crowd = Material::make("Crowd");
};

TEST_F(MaterialTest, ChangingTheSharedMaterialChangesEveryRendererThatUsesIt) {
  MeshRenderer& a = renderer("A");
  MeshRenderer& b = renderer("B");
  a.sharedMaterial()->textureOffset = {0, 0.25f};
  EXPECT_EQ(b.sharedMaterial()->textureOffset.y, 0.25f);
}

TEST_F(MaterialTest, OwnMaterialIsCopiedOnFirstUseAndThenKept) {
  MeshRenderer& a = renderer("A");
  MeshRenderer& b = renderer("B");
  crowd->color = Color::red();
  // The first call swaps slot 0 from the shared crowd to a copy, which is why sharedMaterial()
  // returns that copy afterwards while B still sees crowd in red.
  Material& own = a.material();
  own.color = Color::blue();
  EXPECT_EQ(crowd->color, Color::red());
  EXPECT_EQ(b.sharedMaterial()->color, Color::red());
  EXPECT_EQ(&a.material(), &own);
  EXPECT_EQ(a.sharedMaterial().get(), &own);
}

TEST_F(MaterialTest, MissingSlotLogsAndGivesASpareThatIsNeverDrawn) {
  MeshRenderer& a = renderer("A");
  LogCapture log;
  // The caller still gets a valid reference to write to, but the list stays at one slot, unlike
  // with setSharedMaterial().
  a.material(5).color = Color::green();
  EXPECT_EQ(a.materialCount(), 1);
  EXPECT_FALSE(log.lines().empty());
  EXPECT_EQ(a.sharedMaterial(5), nullptr);
}

TEST_F(MaterialTest, SettingASlotPastTheEndGrowsTheList) {
  MeshRenderer& a = renderer("A");
  // Index 2 on a one-slot list makes three slots, and the skipped slot 1 stays null.
  a.setSharedMaterial(2, Material::make("Skin"));
  EXPECT_EQ(a.materialCount(), 3);
  EXPECT_EQ(a.sharedMaterial(1), nullptr);
  EXPECT_EQ(a.sharedMaterial(2)->name, "Skin");
}

}  // namespace
