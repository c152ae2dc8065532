// The hub's side of what the season's and the shop's screens ask of it: the panels it holds,
// as scene objects, and the few actions on menu panels those rooms cannot name.
#include "match/panel_entrenar.h"
#include "menu/main_menu_manager.h"
#include "menu/panel_equipo.h"
#include "menu/panel_jugador.h"
#include "season/eventos_juego.h"
#include "season/fin_liga.h"
#include "season/panel_clasificacion.h"
#include "shop/panel_equipamiento.h"
#include "shop/panel_tienda.h"
#include "shop/top_bar.h"
#include "shop/tutorial_tienda.h"

namespace {

template <class T>
engine::GameObject* objectOf(const engine::Ref<T>& panel) {
  return panel ? &panel->gameObject() : nullptr;
}

}  // namespace

engine::GameObject* MainMenuManager::PanelObject(HubPanel panel) const {
  switch (panel) {
    case HubPanel::kJugador: return objectOf(menuJugador);
    case HubPanel::kEntrenar: return objectOf(menuEntrenar);
    case HubPanel::kEquipo: return objectOf(menuEquipo);
    case HubPanel::kTienda: return objectOf(menuTienda);
    case HubPanel::kLiga: return objectOf(menuLiga);
    case HubPanel::kFinLiga: return objectOf(panelfin);
    case HubPanel::kEventos: return objectOf(panelEventos);
    case HubPanel::kTopBar: return objectOf(topBar);
    case HubPanel::kBloqueBotones: return panelBloqueBotones.get();
    case HubPanel::kTaquilla: return menuJugador ? objectOf(menuJugador->panelEquip) : nullptr;
  }
  return nullptr;
}

void MainMenuManager::HideMenuJugador() {
  if (menuJugador) menuJugador->Hide();
}

void MainMenuManager::ShowTutorialTienda() {
  if (tutoTienda) tutoTienda->Show();
}
