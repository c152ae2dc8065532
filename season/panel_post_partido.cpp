#include "season/panel_post_partido.h"

#include "core/button_click.h"
#include "core/game_manager.h"
#include "engine/scene/game_object.h"
#include "menu/main_menu_manager.h"
#include "season/fin_liga.h"
#include "season/panel_clasificacion.h"
#include "shop/top_bar.h"
#include "shop/tutorial_tienda.h"

void PanelPostPartido::Show(bool) {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  ::GamePersistentData& record = manager->GamePersistentData();
  record.Jornada(record.Jornada() + 1);
  gameObject().setActive(true);
}

void PanelPostPartido::Continuar() {
  PlayButtonClick();
  gameObject().setActive(false);
  GameManager* manager = GameManager::Instance();
  MainMenuManager* hub = MainMenuManager::Find();
  if (!manager || !hub) return;
  if (manager->GamePersistentData().Jornada() >= 31) {
    if (hub->menuLiga) hub->menuLiga->Show();
    if (hub->panelfin) hub->panelfin->Show();
    return;
  }
  hub->MostrarBotones();
  if (hub->topBar) hub->topBar->HacerAnimacionCobrar();
  if (hub->botonPlay) hub->botonPlay->setActive(true);
  const ::GamePersistentData& record = manager->GamePersistentData();
  if (record.Tutorial() && !record.TutorialTienda() && hub->tutoTienda) hub->tutoTienda->Show();
}
