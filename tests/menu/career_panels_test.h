#pragma once
// A started career at the hub, for the player, team and transfer panels: the panels as the
// scene builds them, opened through the hub's buttons.
#include <string>

#include "career/panel_no_energia.h"
#include "career/panel_pop_up.h"
#include "engine/scene/game_object.h"
#include "menu/main_menu_manager.h"
#include "menu/panel_affinity.h"
#include "menu/panel_equipo.h"
#include "menu/panel_fichajes.h"
#include "menu/panel_jugador.h"
#include "menu_test.h"

namespace test {

class CareerPanelsTest : public MenuTest {
 protected:
  void SetUp() override { openStartedCareer(); }

  PanelJugador& jugador() { return *hub().menuJugador; }
  PanelEquipo& equipo() { return *hub().menuEquipo; }
  PanelFichajes& fichajes() { return *equipo().panelfichajes; }
  PanelPopUp& popUp() { return *hub().panelPopUp; }
  PanelAffinity& notice() { return *equipo().panelAffinity; }
  PanelNoEnergia& noEnergy() { return *equipo().panelNoEnergia; }
  template <class T>
  static bool isOpen(T& panel) {
    return panel.gameObject().activeInHierarchy();
  }
  static bool isOpen(engine::GameObject& object) { return object.activeInHierarchy(); }

  // The team panel opened from the hub, its slide-in and bars run to their ends.
  void openTeamPanel() {
    tap("Boton3");
    seconds(1);
  }
  // From the team panel's request to the five offers.
  void requestTransfer() {
    tap("PanelEquipo/Panel/BotonTraspaso");
    tap("PanelTraspaso/Caja/BotonSi");
  }
  int analytics(const std::string& name) {
    int n = 0;
    for (const engine::AnalyticsEvent& event : services.analytics().events()) n += event.name == name;
    return n;
  }
};

}  // namespace test
