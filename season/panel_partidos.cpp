#include "season/panel_partidos.h"

#include "core/button_click.h"
#include "core/game_manager.h"
#include "menu/main_menu_manager.h"
#include "season/fin_liga.h"
#include "season/panel_clasificacion.h"

void PanelPartidos::Show() {
  GameManager* manager = GameManager::Instance();
  MainMenuManager* hub = MainMenuManager::Find();
  if (!manager || !hub) return;
  PlayButtonClick();
  if (manager->GamePersistentData().Jornada() >= 31) {
    if (hub->menuLiga) hub->menuLiga->Show();
    if (hub->panelfin) hub->panelfin->Show();
    return;
  }
  hub->AtrasCuandoPlay();
  if (hub->botonPlay) hub->botonPlay->setActive(false);
  if (panelBloqueo) panelBloqueo->setActive(false);
  manager->CargarPartido();
}

void PanelPartidos::SetTeams(int jornada) {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  ::Partidos& partidos = manager->Partidos();
  const int team = manager->GamePersistentData().Team();
  for (int match = 1; match <= Partidos::kMatchesPerMatchday; ++match) {
    partidos.local = partidos.visitante = 0;
    partidos.Match(jornada, match);
    if (partidos.local == 0) return;
    if (partidos.local == team || partidos.visitante == team) {
      manager->localTemp = partidos.local;
      manager->visitanteTemp = partidos.visitante;
    }
  }
}
