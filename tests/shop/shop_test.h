#pragma once
// The main menu of a started career, with the shop's pieces at hand: the top bar, the shop
// and its item lists, the locker and the shop tutorial, and the clock the recharge runs on.
#include <string>

#include "menu/panel_jugador.h"
#include "shop/bebidas.h"
#include "shop/equipamiento.h"
#include "shop/lujo.h"
#include "shop/panel_equipamiento.h"
#include "shop/panel_tienda.h"
#include "shop/top_bar.h"
#include "shop/tutorial_tienda.h"
#include "tests/menu/menu_test.h"

namespace test {

class ShopTest : public MenuTest {
 protected:
  // A started career saved with `coins`, its main menu opened.
  void openCareer(int coins = 0) {
    giveConsent();
    saveStartedCareer();
    record().Coins(coins);
    manager().SaveData();
    openMainMenu();
  }
  // The shop opened from the hub's button and slid in.
  void openShop(int coins = 0) {
    openCareer(coins);
    tap("Boton4");
    seconds(0.5);
  }
  // A main button of the shop tapped and its sequence run to the end.
  void openSection(const std::string& mainButton) {
    tap(mainButton);
    seconds(1.5);
  }

  engine::DateTime now() { return services.clock().now(); }
  engine::TimeSpan minutes(double m) { return engine::TimeSpan::fromMinutes(m); }

  TopBar& topBar() { return *hub().topBar; }
  PanelTienda& shop() { return *hub().menuTienda; }
  Equipamiento& equipo() { return *shop().equipo; }
  Lujo& lujo() { return *shop().lujo; }
  Bebidas& bebidas() { return *shop().panelBebidas->getComponent<Bebidas>(); }
  PanelEquipamiento& locker() { return *hub().menuJugador->panelEquip; }
  TutorialTienda& tutorial() { return *hub().tutoTienda; }
  int sentCount(const std::string& name) {
    int n = 0;
    for (const engine::AnalyticsEvent& event : services.analytics().events()) n += event.name == name;
    return n;
  }
};

}  // namespace test
