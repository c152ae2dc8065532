#pragma once
// The season's panels in the main menu headless: a started career opened in the menu, the
// return from a match, and the panels reached through the hub.
#include <string>

#include "career/panel_pop_up.h"
#include "core/game_manager.h"
#include "engine/scene/game_object.h"
#include "menu/main_menu_manager.h"
#include "season/eventos_juego.h"
#include "season/fin_liga.h"
#include "season/panel_clasificacion.h"
#include "season/panel_partidos.h"
#include "season/panel_periodico.h"
#include "season/panel_post_partido.h"
#include "season/panel_pre_partido.h"
#include "tests/menu/menu_test.h"
#include "tests/support/match_road.h"

namespace test {

class SeasonTest : public MatchRoad<MenuTest> {
 protected:
  // The main menu entered from a match of `jornada` that ended `home`–`away`, rated
  // `rating`, without a caught bribe unless said so.
  void returnFromMatch(int jornada, int home, int away, float rating = 5, int plays = 8, bool caught = false) {
    giveConsent();
    saveStartedCareer();
    record().Jornada(jornada);
    playersMatch(jornada);
    manager().gollocal = home;
    manager().golvisit = away;
    manager().tempValoracion = rating;
    manager().tempParticipaciones = plays;
    manager().aftermatch = true;
    manager().maletinFail = caught;
    manager().SaveData();
    openMainMenuScene();
  }
  // The player's match of the matchday into the hand-over, as the fixtures recorded it.
  void playersMatch(int jornada) {
    Partidos& fixtures = manager().Partidos();
    for (int m = 1; m <= Partidos::kMatchesPerMatchday; ++m) {
      fixtures.Match(jornada, m);
      if (fixtures.local != record().Team() && fixtures.visitante != record().Team()) continue;
      manager().localTemp = fixtures.local;
      manager().visitanteTemp = fixtures.visitante;
    }
  }
  void startedCareerInTheMenu() {
    giveConsent();
    saveStartedCareer();
    openMainMenuScene();
  }

  LeagueTable& league() { return manager().ligaJugador; }
  PanelPartidos& fixtures() { return *hub().menuPartidos; }
  PanelPostPartido& results() { return *hub().menuPostPratido; }
  PanelClasificacion& standings() { return *hub().menuLiga; }
  EventosJuego& events() { return *hub().panelEventos; }
  FinLiga& seasonEnd() { return *hub().panelfin; }
  PanelPeriodico& newspaper() { return *results().periodico; }
  PanelPrePartido& preMatch() { return *fixtures().previo; }
  template <class T>
  bool open(T& panel) {
    return panel.gameObject().activeInHierarchy();
  }
};

}  // namespace test
