// The shop panel: each section opened by its main button and folded back by it, the tab a
// section opens on, and what the entries from the hub, the top bar and the locker leave.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/image.h"
#include "shop_test.h"

namespace {

// Drives the shop panel through taps and checks which objects are shown, the state of the main
// buttons and the analytics events sent. The parameterised test opens a section and folds it back
// with the same button, and the single tests come in through the hub, the top bar and the locker.
// Taps start timed sequences, so simulated seconds must pass before the resulting state is read.
// Throughout, prueba is expected to be true while a section is open and false otherwise.
class ShopPanel : public test::ShopTest {
 protected:
  // Asks the hierarchy rather than the object's own flag, so a tab switched on inside a closed
  // section does not count as shown.
  bool shown(const engine::Ref<engine::GameObject>& object) { return object->activeInHierarchy(); }
  float height(const engine::Ref<engine::GameObject>& button) { return button->transform().localPosition().y; }
  bool white(const engine::Ref<engine::GameObject>& button) {
    return button->getComponent<engine::Image>()->color == engine::Color::white();
  }
  // At rest means all three main buttons are visible, untinted and back at their own constant
  // heights. It is checked both before opening and after folding, so a sequence that leaves a
  // button moved or tinted fails.
  void expectMainButtonsAtRest() {
    for (const auto* button : {&shop().botonEquipamiento, &shop().botonBebidas, &shop().botonLujo}) {
      EXPECT_TRUE(shown(*button));
      EXPECT_TRUE(white(*button));
    }
    EXPECT_FLOAT_EQ(height(shop().botonEquipamiento), PanelTienda::kAlturaEquipamiento);
    EXPECT_FLOAT_EQ(height(shop().botonBebidas), PanelTienda::kAlturaBebidas);
    EXPECT_FLOAT_EQ(height(shop().botonLujo), PanelTienda::kAlturaLujo);
  }
};

struct SectionCase {
  const char* button;
  const char* event;
  // Pointers to members let the table be built before a shop exists; the test applies them to the
  // live panel with shop().*.
  engine::Ref<engine::GameObject> PanelTienda::*section;
  engine::Ref<engine::GameObject> PanelTienda::*firstTab;  // none for the drinks
  engine::Ref<engine::GameObject> PanelTienda::*otherTab;  // left on by the user before
  engine::Ref<engine::GameObject> PanelTienda::*mainButton;
};

class Sections : public ShopPanel, public ::testing::WithParamInterface<SectionCase> {};

TEST_P(Sections, OpenOnTheirFirstTabAndFoldBackToTheMainButtons) {
  const SectionCase& c = GetParam();
  openShop();
  expectMainButtonsAtRest();
  // Switched on while the section is still closed, so the later check proves that opening resets
  // the tab.
  if (c.otherTab) (shop().*c.otherTab)->setActive(true);
  openSection(c.button);
  EXPECT_TRUE(shop().prueba);
  EXPECT_TRUE(shown(shop().*c.section));
  if (c.firstTab) {
    EXPECT_TRUE(shown(shop().*c.firstTab));
  }
  if (c.otherTab) {
    EXPECT_FALSE(shown(shop().*c.otherTab)) << "always the first tab";
  }
  // Only the section's own button may stay visible, because the second tap needs it to fold the
  // section.
  for (const auto* button : {&shop().botonEquipamiento, &shop().botonBebidas, &shop().botonLujo})
    EXPECT_EQ(shown(*button), *button == shop().*c.mainButton);
  EXPECT_EQ(sentCount(c.event), 1);

  openSection(c.button);
  EXPECT_FALSE(shop().prueba);
  EXPECT_FALSE(shown(shop().*c.section));
  expectMainButtonsAtRest();
  EXPECT_EQ(sentCount(c.event), 1) << "folding back sends nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Each, Sections,
    ::testing::Values(SectionCase{"BotonEquipamiento", "Menu Tienda - Equipamiento", &PanelTienda::panelEquipamiento,
                                  &PanelTienda::panelBotas, &PanelTienda::panelPelo, &PanelTienda::botonEquipamiento},
                      SectionCase{"BotonBebidas", "Menu Tienda - Bebidas", &PanelTienda::panelBebidas, nullptr, nullptr,
                                  &PanelTienda::botonBebidas},
                      SectionCase{"BotonLujo", "Menu Tienda - Lujo", &PanelTienda::panelLujo,
                                  &PanelTienda::panelVehiculos, &PanelTienda::panelCasas, &PanelTienda::botonLujo}),
    [](const ::testing::TestParamInfo<SectionCase>& info) { return std::string(info.param.button); });

// One back button, two effects by state: with the luxury open it folds that and leaves the shop
// active, and only the next tap closes the shop.
TEST_F(ShopPanel, TheHubsBackFoldsAnOpenSectionFirstThenClosesTheShop) {
  openShop();
  openSection("BotonLujo");
  tap("TopBar/BotonAtras");
  seconds(1.5);
  EXPECT_TRUE(shop().gameObject().activeInHierarchy());
  EXPECT_FALSE(shown(shop().panelLujo));
  tap("TopBar/BotonAtras");
  seconds(0.5);
  EXPECT_FALSE(shop().gameObject().activeInHierarchy());
}

TEST_F(ShopPanel, TheTopBarsShopButtonClosesTheHubsPanelsAndDoesNothingWhileTheShopShows) {
  openCareer();
  tap("Boton1");
  seconds(0.5);
  tap("TopBar/BotonTienda");
  seconds(0.5);
  EXPECT_TRUE(shop().gameObject().activeInHierarchy());
  EXPECT_FALSE(hub().menuJugador->gameObject().activeInHierarchy());
  EXPECT_TRUE(hub().panelBloqueBotones->activeInHierarchy());
  EXPECT_FALSE(shop().prueba);
  EXPECT_EQ(sentCount("Menu Tienda"), 1);
  // The shop is already showing, so a second event here would mean it had been opened again.
  tap("TopBar/BotonTienda");
  EXPECT_EQ(sentCount("Menu Tienda"), 1);
}

TEST_F(ShopPanel, TheLockersShopButtonOpensTheEquipmentOnItsBoots) {
  openCareer();
  tap("Boton1");
  seconds(0.5);
  tap("PanelJugador/BotonTaquilla");
  seconds(0.5);
  tap("PanelEquipamiento/Panel/BotonTienda");
  seconds(1.5);
  EXPECT_FALSE(locker().gameObject().activeInHierarchy());
  EXPECT_TRUE(shown(shop().panelEquipamiento));
  EXPECT_TRUE(shown(shop().panelBotas));
  EXPECT_TRUE(shop().prueba);
  const auto& events = services.analytics().events();
  // -1 stands for not found. The check that equipment is at least 0 matters, since a shop event at
  // index 0 would otherwise beat a missing equipment event.
  int equipment = -1, shopEvent = -1;
  for (int i = 0; i < static_cast<int>(events.size()); ++i) {
    if (events[i].name == "Menu Tienda - Equipamiento") equipment = i;
    if (events[i].name == "Menu Tienda") shopEvent = i;
  }
  EXPECT_GE(equipment, 0);
  EXPECT_GT(shopEvent, equipment) << "the equipment's event comes first";
}

}  // namespace
