// Character creation: cycling the hair style, skin and hair colour with their tints, turning
// the model by a drag, the shirt number on its back, and what Continue writes.
#include <gtest/gtest.h>

#include "core/footballer_dressing.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "menu/creacion_personaje.h"
#include "menu/panel_inicio_juego.h"
#include "menu_test.h"
#include "shop/equipamiento.h"
#include "shop/panel_tienda.h"
#include "tests/support/expect_near.h"

namespace {

// Starts each test in a new career's main menu with the name step already confirmed, so the shirt
// number is the next thing asked for. A test calls number() first; only then is the creation
// screen up and its Continue button there to tap.
class Creation : public test::MenuTest {
 protected:
  void SetUp() override {
    openMainMenu();
    type("PanelNombre/InputNombre", "Ana");
    tap("PanelNombre/BotonOk");
  }
  // The same BotonOk confirms the name and then the number, so this works only after SetUp has
  // confirmed the name. The text goes in as typed, which lets a case keep a leading zero such as
  // "05".
  void number(const char* typed) {
    type("PanelNombre/InputDorsal", typed);
    tap("PanelNombre/BotonOk");
  }
  CreacionPersonaje& creation() { return *hub().panelInicio->creacionPersonaje; }
  // Takes the index into pelazos, counted from 0, not the style number counted from 1. Tests also
  // read styles that are hidden at the time.
  engine::Renderer& hairRenderer(int style) {
    return *creation().pelazos[style]->getComponentInChildren<engine::Renderer>(true);
  }
  // The number hangs under the spine bones of the body model, so a renamed bone breaks this path.
  // Its renderer has two materials, each with its own texture offset.
  engine::Renderer& shirtNumber() {
    return *creation()
                .cuerpoObj->transform()
                .find("mixamorig:Hips/mixamorig:Spine/mixamorig:Spine1/mixamorig:Spine2/2NumDorsal/Dorsal2")
                ->gameObject()
                .getComponent<engine::Renderer>();
  }
};

TEST_F(Creation, ThePlusAndMinusButtonsWrapAroundEachList) {
  number("7");
  CreacionPersonaje& c = creation();
  ASSERT_EQ(c.pelos.size(), 12u) << "every style of the shop has a model";
  // Part 1 is the hair style, 2 the skin and 3 the hair colour. With 12 styles, one step back from
  // index 0 gives 11, and one step on from 11 gives 0.
  c.BotonMenos(1);
  EXPECT_EQ(c.ipelo, 11);
  EXPECT_TRUE(c.pelazos[11]->activeSelf());
  EXPECT_FALSE(c.pelazos[0]->activeSelf());
  c.BotonMas(1);
  EXPECT_EQ(c.ipelo, 0);
  c.BotonMenos(2);
  EXPECT_EQ(c.itexture, static_cast<int>(c.texturas.size()) - 1);
  // Reads the texture from the model itself, so a step that moved the index without redressing the
  // body would fail here.
  EXPECT_EQ(c.cuerpoObj->transform()
                .find(footballer::kBodyRenderer)
                ->gameObject()
                .getComponent<engine::Renderer>()
                ->material(footballer::kSkinMaterial)
                .mainTexture->name(),
            c.texturas.back());
  c.BotonMenos(3);
  EXPECT_EQ(c.icolor, static_cast<int>(c.colores.size()) - 1);
  EXPECT_EQ(c.gotaDerecha->color, c.colores.back());
  c.BotonMas(4);
  c.BotonMenos(0);
  EXPECT_EQ(c.ipelo, 0) << "other parts change nothing";
}

TEST_F(Creation, StylesSevenAndTenTakeTheColourOnTheirOwnMaterialsAndAShownStyleIsTintedAgain) {
  number("7");
  CreacionPersonaje& c = creation();
  EXPECT_EQ(c.pelazos[6]->name(), "pelo6");
  // The colour moves from index 0 to 1 before the styles are stepped through, so each style must
  // pick up the current colour as it is shown.
  c.BotonMas(3);
  const engine::Color colour = c.colores[1];
  for (int i = 0; i < 6; ++i) c.BotonMas(1);
  EXPECT_EQ(c.ipelo, 6);
  EXPECT_EQ(hairRenderer(6).material(1).color, colour);
  // Style seven, at index 6, takes the colour on its second material only; the first keeps its
  // own.
  EXPECT_NE(hairRenderer(6).material(0).color, colour);
  for (int i = 0; i < 3; ++i) c.BotonMas(1);
  EXPECT_EQ(hairRenderer(9).material(0).color, colour);
  EXPECT_EQ(hairRenderer(9).material(1).color, colour);
  // Moves the colour to index 2 while index 9 is showing, which leaves the hidden index 6 with the
  // older tint.
  c.BotonMas(3);
  EXPECT_EQ(hairRenderer(9).material(0).color, c.colores[2]);
  EXPECT_EQ(hairRenderer(6).material(1).color, colour) << "a hidden style keeps its tint until shown";
  // Takes size minus 3 steps: with 12 styles that is 9, and 9 steps on from index 9 wrap round to
  // index 6.
  for (size_t i = 0; i + 3 < c.pelos.size(); ++i) c.BotonMas(1);  // round to style 7 again
  EXPECT_EQ(c.ipelo, 6);
  EXPECT_EQ(hairRenderer(6).material(1).color, c.colores[2]);
}

// The typed shirt number and the texture offset expected on each of the number's two materials.
struct NumberCase {
  const char* typed;
  engine::Vector2 material0, material1;
};

// Builds on Creation, so every case gets a new menu and types its own number from the start.
class ShirtNumbers : public Creation, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(ShirtNumbers, TheNumberShowsOnTheBackThroughTheDigitOffsets) {
  number(GetParam().typed);
  test::expectNear(shirtNumber().material(0).textureOffset, GetParam().material0, 1e-5f);
  test::expectNear(shirtNumber().material(1).textureOffset, GetParam().material1, 1e-5f);
}

// Only the x offset changes with the digits; y stays at 0.09. A single digit gives both materials
// the same offset, while "10" and "05" give them different ones.
INSTANTIATE_TEST_SUITE_P(Numbers, ShirtNumbers,
                         ::testing::Values(NumberCase{"7", {0.745f, 0.09f}, {0.745f, 0.09f}},
                                           NumberCase{"10", {0.075f, 0.09f}, {0.205f, 0.09f}},
                                           NumberCase{"05", {0.54f, 0.09f}, {0.11f, 0.09f}}));

// One pixel to the right turns the model by minus factorRotacion, and 41 pixels to the left turn
// it by plus factorRotacion, back to the start. The step depends on the direction alone, not the
// distance. The remainder by 360 keeps the comparison right when the angle wraps past zero.
TEST_F(Creation, ADragTurnsTheModelAFixedStepPerFrameOfMovementEitherWay) {
  number("7");
  engine::Transform& turntable = creation().personaje->transform();
  const float start = turntable.localEulerAngles().y;
  world.input().pointerDown(0, {100, 400});
  frame();
  world.input().pointerMove(0, {101, 400});
  frame();
  EXPECT_NEAR(std::remainder(turntable.localEulerAngles().y - start, 360.0f), -creation().factorRotacion, 1e-3f);
  frame();
  EXPECT_NEAR(std::remainder(turntable.localEulerAngles().y - start, 360.0f), -creation().factorRotacion, 1e-3f)
      << "a resting finger turns nothing";
  world.input().pointerMove(0, {60, 400});
  frame();
  EXPECT_NEAR(std::remainder(turntable.localEulerAngles().y - start, 360.0f), 0, 1e-3f);
  world.input().pointerUp(0, {60, 400});
  frame();
}

// The screen opens on index 0 of each list, so two hair steps choose index 2, which is stored as
// style number 3. One step each for skin and colour chooses index 1.
TEST_F(Creation, ContinueWritesTheLookAndOwnsTheChosenStyleInBothLists) {
  number("7");
  CreacionPersonaje& c = creation();
  c.BotonMas(1);
  c.BotonMas(1);
  c.BotonMas(2);
  c.BotonMas(3);
  EXPECT_TRUE(record().Cuerpo().empty()) << "nothing of the look before Continue";
  tap("CreacionPersonaje/BotonContinuar");
  EXPECT_EQ(record().Cuerpo(), "jugador");
  EXPECT_EQ(record().Pelo(), "Pelos/Pelo3");
  EXPECT_EQ(record().PeloIndex(), 3);
  EXPECT_EQ(record().Textura(), c.texturas[1]);
  EXPECT_EQ(record().Botas(), "negras");
  EXPECT_EQ(record().Color(), c.colores[1]);
  // Both lists are indexed from 0, so style 3 is entry 2 in the shop and in the owned list.
  const EquipInfo& shop = hub().menuTienda->equipo->pelos[2];
  EXPECT_TRUE(shop.comprado && shop.equipado);
  const EquipInfo& owned = manager().pelosComprados[2];
  EXPECT_TRUE(owned.comprado && owned.equipado);
  EXPECT_EQ(owned.indice, 3);
  EXPECT_EQ(owned.objeto, "Pelos/Pelo3");
  EXPECT_TRUE(active("PanelInicioJuego/PanelBotones"));
  EXPECT_FALSE(active("PanelInicioJuego/CreacionPersonaje"));
}

TEST_F(Creation, AStyleMissingFromTheShopsListOwnsNothingAndKeepsTheStyleNumber) {
  number("7");
  hub().menuTienda->equipo->pelos.clear();
  // A number other than the one on screen: the screen still shows index 0, which would be style 1,
  // so finding 4 afterwards proves that nothing was written over it.
  record().PeloIndex(4);
  tap("CreacionPersonaje/BotonContinuar");
  EXPECT_EQ(record().PeloIndex(), 4);
  EXPECT_FALSE(manager().pelosComprados[0].comprado);
}

}  // namespace
