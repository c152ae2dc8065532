#include "season/fin_liga.h"

#include "core/button_click.h"
#include "core/game_manager.h"
#include "engine/scene/game_object.h"
#include "menu/main_menu_manager.h"

void FinLiga::Show() { gameObject().setActive(true); }

void FinLiga::Continuar() {
  PlayButtonClick();
  GameManager* manager = GameManager::Instance();
  MainMenuManager* hub = MainMenuManager::Find();
  if (!manager || !hub) return;
  const int team = manager->GamePersistentData().Team();
  if (team < 1 || team > LeagueTable::kRows) return;
  const TeamsInfo club = manager->ligaJugador[team - 1];
  manager->tempEquipo = club.key;
  manager->EmpezarNuevaLiga(club.leagueName, club.division);
  gameObject().setActive(false);
  hub->Atras();
  hub->UpdateValues();
}
