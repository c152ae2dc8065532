/*
 * Checks the offsets that pick shirt digits from the strip, the lookup of hair models by number,
 * and the dressing of a whole number onto a model. The GameManager routines are called as plain
 * functions, without a manager object. DressShirtNumber is run on a small chain of named objects,
 * and its result is read back from the two materials at the chain's end. Those tests expect the
 * same offsets the routines give, so the table and the dressing have to change together.
 */
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "engine/scene/world.h"

namespace {

// The routine is held as a pointer, so one loop can cover all four.
struct DigitCase {
  engine::Vector2 (*routine)(int);
  int digit;
  float u;
};

TEST(ShirtDigits, OffsetsOnTheDigitStrip) {
  for (const DigitCase& c :
       {DigitCase{GameManager::DorsalDerecho, 7, 0.725f}, DigitCase{GameManager::DorsalIzquierdo, 8, 0.851f},
        DigitCase{GameManager::DorsalIzquierdo, 9, 0.944f}, DigitCase{GameManager::DorsalDerecho, 0, 0.075f},
        DigitCase{GameManager::DorsalSoloDer, 0, 0.093f}, DigitCase{GameManager::DorsalSoloIzq, 0, 0.095f},
        DigitCase{GameManager::DorsalSoloDer, 3, 0.371f}, DigitCase{GameManager::DorsalSoloIzq, 3, 0.373f}}) {
    const engine::Vector2 at = c.routine(c.digit);
    // Compared exactly, with no tolerance, so the routines have to return these very float values.
    EXPECT_EQ(at.x, c.u) << c.digit;
    EXPECT_EQ(at.y, 0.09f) << c.digit;
  }
}

TEST(ShirtDigits, AnythingButADigitGivesZero) {
  for (auto routine : {GameManager::DorsalDerecho, GameManager::DorsalIzquierdo, GameManager::DorsalSoloDer,
                       GameManager::DorsalSoloIzq})
    for (int notADigit : {10, -1, 100}) {
      const engine::Vector2 at = routine(notADigit);
      EXPECT_EQ(at.x, 0.0f);
      EXPECT_EQ(at.y, 0.0f);
    }
}

TEST(ShirtDigits, OneAndTwoDigitNumbers) {
  // 23: material 0 shows the right digit 3, material 1 the left digit 2.
  EXPECT_EQ(GameManager::DorsalDerecho(3).x, 0.355f);
  EXPECT_EQ(GameManager::DorsalIzquierdo(2).x, 0.295f);
  // 7 alone: both materials at the one-digit offset of 7.
  EXPECT_EQ(GameManager::DorsalSoloDer(7).x, 0.745f);
  EXPECT_EQ(GameManager::DorsalSoloIzq(7).x, 0.745f);
}

TEST(HairStyles, LoadedByNumberOrNothing) {
  engine::World world;
  // LoadPelo returns a path and not an object, so templates that build nothing are enough.
  world.resources().addTemplate("Pelos/Pelo1", [](engine::GameObject&) {});
  world.resources().addTemplate("Pelos/Pelo3", [](engine::GameObject&) {});
  EXPECT_EQ(GameManager::LoadPelo(3), "Pelos/Pelo3");
  EXPECT_EQ(GameManager::LoadPelo(1), "Pelos/Pelo1");
  EXPECT_EQ(GameManager::LoadPelo(0), std::nullopt);
  EXPECT_EQ(GameManager::LoadPelo(2), std::nullopt);  // a number without a model
  EXPECT_EQ(GameManager::LoadPelo(-1), std::nullopt);
}

}  // namespace

#include "core/shirt_number.h"
#include "engine/base/log.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace {

class ShirtOnAModel : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each object is created under the one before it, so `at` ends on Dorsal2, which gets the
    // renderer.
    engine::Transform* at = &model.transform();
    for (const char* name :
         {"mixamorig:Hips", "mixamorig:Spine", "mixamorig:Spine1", "mixamorig:Spine2", "2NumDorsal", "Dorsal2"})
      at = &engine::GameObject::create(name, at).transform();
    // Two separate materials, because the right and left digits need different offsets.
    renderer = &at->gameObject().addComponent<engine::MeshRenderer>(
        engine::Mesh::cube(),
        std::vector<engine::MaterialPtr>{engine::Material::make("digits"), engine::Material::make("digits")});
  }
  engine::Vector2 offset(int material) { return renderer->sharedMaterial(material)->textureOffset; }

  // The world is declared before the model because members are initialised in that order and the
  // model is created in its initialiser.
  engine::World world;
  engine::GameObject& model = engine::GameObject::create("Footballer");
  engine::MeshRenderer* renderer = nullptr;
};

TEST_F(ShirtOnAModel, TwoDigitNumber) {
  // The right digit comes first, then the left.
  DressShirtNumber(model, 3, 2);  // 23
  EXPECT_EQ(offset(0).x, 0.355f);
  EXPECT_EQ(offset(1).x, 0.295f);
  EXPECT_EQ(offset(1).y, 0.09f);
}

TEST_F(ShirtOnAModel, OneDigitNumber) {
  // A left digit above 9 means there is none: 10 and 12 both give the one-digit offsets.
  DressShirtNumber(model, 7, 10);
  EXPECT_EQ(offset(0).x, 0.745f);
  EXPECT_EQ(offset(1).x, 0.745f);
  DressShirtNumber(model, 0, 12);
  EXPECT_EQ(offset(0).x, 0.093f);
  EXPECT_EQ(offset(1).x, 0.095f);
}

TEST(ShirtOnAModelWithoutNumber, IsLeftAlone) {
  engine::World world;
  engine::LogCapture log;
  engine::GameObject& bare = engine::GameObject::create("Bare");
  // The object has no chain to the number, so the call logs a warning with its name and returns.
  DressShirtNumber(bare, 1, 2);
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Bare"));
}

}  // namespace
