// A footballer copy dressed in the record's look and a club's kit, as every screen and the
// match dress theirs.
#include "core/footballer_dressing.h"

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "engine/render/renderer.h"
#include "tests/support/game_test.h"

namespace {

// Dresses copies under a bare parent object, with a record each test fills in itself, so no menu
// or match scene is needed.
class FootballerDressing : public test::GameTest {
 protected:
  // Finds the body's renderer by its path inside the copy. The skin, boots and kit are separate
  // materials on this one renderer.
  engine::Renderer& body(engine::GameObject& copy) {
    return *copy.transform().find(footballer::kBodyRenderer)->gameObject().getComponent<engine::Renderer>();
  }
  engine::Renderer& hair(engine::GameObject& copy) { return *copy.getComponentInChildren<engine::Renderer>(); }

  // The parent the copies are placed under. Tests move it to see that the body and the hair
  // follow.
  engine::Transform& spot = engine::GameObject::create("Spot").transform();
  GamePersistentData record;
};

TEST_F(FootballerDressing, TheCopyWearsTheRecordsSkinBootsHairAndTheLastKitOfTheName) {
  spot.setPosition({1, 0, 2});
  record.Textura("piel3");
  record.Botas("rojas");
  record.PeloIndex(4);
  record.Color(engine::Color{0.8f, 0.1f, 0.1f, 1});
  // "Azul" appears twice on purpose: the later row wins, so the kit must be Morada and not
  // Amarilla.
  const std::vector<Equipaciones> kits = {
      {"Azul", "Equipaciones/Amarilla", ""}, {"Rojo", "Equipaciones/Granate", ""}, {"Azul", "Equipaciones/Morada", ""}};
  footballer::Dressed dressed = footballer::DressFootballer("jugador", spot, record, kits, "Azul");

  ASSERT_TRUE(dressed.body);
  EXPECT_EQ(dressed.body->name(), "jugador(Clone)");
  EXPECT_EQ(dressed.body->transform().parent(), &spot);
  engine::Renderer& renderer = body(*dressed.body);
  EXPECT_EQ(renderer.material(footballer::kSkinMaterial).mainTexture->name(), "piel3");
  EXPECT_EQ(renderer.material(footballer::kBootsMaterial).mainTexture->name(), "rojas");
  ASSERT_TRUE(renderer.material(footballer::kKitMaterial).mainTexture);
  EXPECT_EQ(renderer.material(footballer::kKitMaterial).mainTexture->name(), "Equipaciones/Morada");

  ASSERT_TRUE(dressed.hair);
  // The hair hangs from the bone at the top of the head, not from the spot, so it moves with the
  // body's skeleton.
  EXPECT_EQ(dressed.hair->transform().parent(), dressed.body->transform().find(footballer::kHeadTopBone));
  EXPECT_EQ(hair(*dressed.hair).material(0).color, record.Color());
}

// With no kit called "Verde", the copy's kit texture must still be the one on the shared material.
TEST_F(FootballerDressing, AKitNamedByNoRecordKeepsTheTemplatesKit) {
  footballer::Dressed dressed =
      footballer::DressFootballer("jugador", spot, record, {{"Rojo", "Equipaciones/Granate", ""}}, "Verde");
  ASSERT_TRUE(dressed.body);
  EXPECT_EQ(body(*dressed.body).material(footballer::kKitMaterial).mainTexture,
            body(*dressed.body).sharedMaterial(footballer::kKitMaterial)->mainTexture);
}

TEST_F(FootballerDressing, HairFollowsTheHeadWhenTheBodyTurns) {
  footballer::Dressed dressed = footballer::DressFootballer("jugador", spot, record, {}, "");
  ASSERT_TRUE(dressed.hair);
  const engine::Vector3 before = dressed.hair->transform().position();
  // Joining the bone must not lift the hair to the bone's height: its world position stays near y
  // 0, and the local offset makes up the difference.
  EXPECT_NEAR(before.y, 0, 0.01f) << "the hair copy keeps its place in the world when it moves to the bone";
  spot.setPosition({0, 0, 5});
  EXPECT_NEAR(dressed.hair->transform().position().z, before.z + 5, 1e-4f);
}

// A hair style number and which of its two materials should take the record's colour.
struct TintCase {
  int style;
  bool material0, material1;
};

class HairTint : public FootballerDressing, public ::testing::WithParamInterface<TintCase> {};

TEST_P(HairTint, StylesSevenAndTenTakeTheColourOnTheirOwnMaterials) {
  record.PeloIndex(GetParam().style);
  // The cases that expect a material to stay untinted compare against this green, so it must
  // differ from the templates' own colours.
  const engine::Color green{0.1f, 0.9f, 0.2f, 1};
  record.Color(green);
  footballer::Dressed dressed = footballer::DressFootballer("jugador", spot, record, {}, "");
  ASSERT_TRUE(dressed.hair);
  EXPECT_EQ(footballer::HairStyleOfCopy(dressed.hair->name()), GetParam().style);
  engine::Renderer& renderer = hair(*dressed.hair);
  EXPECT_EQ(renderer.material(0).color == green, GetParam().material0);
  EXPECT_EQ(renderer.material(1).color == green, GetParam().material1);
}

// Style 1 takes the colour on the first material, 7 on the second only, and 10 on both.
INSTANTIATE_TEST_SUITE_P(Styles, HairTint,
                         ::testing::Values(TintCase{1, true, false}, TintCase{7, false, true},
                                           TintCase{10, true, true}));

// A result of 0 means the name is not a hair copy's. The number has to sit directly between "Pelo"
// and "(Clone)", with the folder in front optional, so "Pelos/Pelo7" and "Pelos/Pelo7x(Clone)"
// both give 0.
TEST(HairStyleOfCopy, ReadsTheNumberOfAHairTemplatesCopyOnly) {
  const std::pair<const char*, int> cases[] = {
      {"Pelos/Pelo7(Clone)", 7}, {"Pelo10(Clone)", 10},      {"Pelos/Pelo7", 0}, {"pelo6", 0},
      {"Pelos/Pelo(Clone)", 0},  {"Pelos/Pelo7x(Clone)", 0}, {"(Clone)", 0}};
  for (auto [name, style] : cases) EXPECT_EQ(footballer::HairStyleOfCopy(name), style) << name;
}

}  // namespace
