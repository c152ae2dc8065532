// The shop's screens in a real window (Xvfb with a software GL driver under ./check): the top
// bar recharging and counting up, the shop's main page, each section and tab, the locker's
// tabs and palette, and each panel of the shop tutorial, in Spanish, English and German. Each
// screenshot is saved and checked: every text shown fits its box, and the screen is drawn.
// Skipped where no window can be opened.
#include <gtest/gtest.h>

#include <string>

#include "menu/main_menu_manager.h"
#include "menu/panel_jugador.h"
#include "shop/equipamiento.h"
#include "shop/lujo.h"
#include "shop/panel_equipamiento.h"
#include "shop/panel_tienda.h"
#include "shop/top_bar.h"
#include "shop/tutorial_tienda.h"
#include "tests/support/window_shots.h"

namespace {

class ShopScreensSmoke : public test::WindowShotTest<>, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override { openWindow("shop_screens", GetParam()); }

  // A started career with coins to spend, its main menu opened at once (the road into it is
  // tested elsewhere).
  void openMenu(int coins) {
    saveStartedCareer();
    manager().GamePersistentData().Coins(coins);
    world.loadNow(kMainMenuScene);
    frames(3);
  }
  MainMenuManager& hub() { return *MainMenuManager::Find(); }
  PanelTienda& shop() { return *hub().menuTienda; }
  PanelEquipamiento& locker() { return *hub().menuJugador->panelEquip; }
  // Saves the screen and checks that something light (texts) is drawn.
  void check(const std::string& name) {
    shoot(name);
    int bright = 0;
    for (size_t i = 0; i + 3 < shot.size(); i += 4) bright += shot[i] > 200 && shot[i + 1] > 200;
    EXPECT_GT(bright, 200) << name << ": nothing light drawn (no texts?)";
  }
};

// Few frames each: the sanitizer build draws with a slow software rasteriser.

TEST_P(ShopScreensSmoke, TheTopBarAndEveryPageOfTheShop) {
  openMenu(12345);
  manager().GamePersistentData().Stamina(12);
  seconds(1);
  check("1_top_bar_recharging");
  hub().topBar->HacerAnimacionCobrarEvento(150);
  seconds(0.35);
  check("2_count_up");
  seconds(8);
  tap("Boton4");
  seconds(0.5);
  check("3_shop");
  const struct {
    const char* section;
    const char* tabs[3];
    const char* shots[3];
  } sections[] = {
      {"BotonEquipamiento",
       {"PanelBotonesEquipo/Boton1", "PanelBotonesEquipo/Boton2", "PanelBotonesEquipo/Boton3"},
       {"4_boots", "5_hair", "6_accessories"}},
      {"BotonBebidas", {nullptr, nullptr, nullptr}, {"7_drinks", nullptr, nullptr}},
      {"BotonLujo",
       {"PanelBotonesLujo/Boton1", "PanelBotonesLujo/Boton2", "PanelBotonesLujo/Boton3"},
       {"8_vehicles", "9_homes", "10_extreme_luxury"}},
  };
  for (const auto& s : sections) {
    tap(s.section);
    seconds(0.8);
    for (int i = 0; i < 3 && s.shots[i]; ++i) {
      if (s.tabs[i]) tap(s.tabs[i]);
      check(s.shots[i]);
    }
    tap("TopBar/BotonAtras");
    seconds(0.8);
  }
}

TEST_P(ShopScreensSmoke, TheLockerWithWhatIsOwned) {
  openMenu(100000);
  Equipamiento& items = *shop().equipo;
  for (int i : {0, 2, 4}) items.ComprarBota(i);
  for (int i : {2, 5, 9}) items.ComprarPelo(i);
  tap("Boton1");
  seconds(0.3);
  tap("PanelJugador/BotonTaquilla");
  locker().EquiparBotas(2);
  check("11_locker_boots");
  tap("PanelEquipamiento/Panel/Pestana2");
  check("12_locker_hair");
  tap("PanelEquipamiento/Panel/Pestana3");
  check("13_locker_no_accessories");
  items.ComprarAccesorio(1);
  tap("PanelEquipamiento/Panel/Pestana3");
  check("14_locker_accessories");
  tap("PanelEquipamiento/Panel/Pestana2");
  tap("PanelPelos/Scroll View/Viewport/Content/Color");
  check("15_palette");
}

TEST_P(ShopScreensSmoke, EachPanelOfTheShopTutorial) {
  openMenu(0);
  manager().GamePersistentData().Tutorial(true);
  hub().tutoTienda->Show();
  const char* buttons[] = {"Panel1/Boton", "Panel0/Boton", "Panel2/Boton", "Panel3/Boton",
                           "Panel4/Boton", "Panel5/Boton", "Panel6/Boton"};
  for (int i = 0; i < 7; ++i) {
    seconds(1);
    check("16_tutorial_" + std::to_string(i + 1));
    tap(std::string("TutorialTienda/") + buttons[i]);
  }
  seconds(0.5);
  check("16_tutorial_8");
  tap("TutorialTienda/Panel7");
}

INSTANTIATE_TEST_SUITE_P(Languages, ShopScreensSmoke, ::testing::Values("Spanish", "English", "German"));

}  // namespace
