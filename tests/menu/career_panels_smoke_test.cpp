// The player panel, the team panel with its request's confirmation and the transfer offers
// in a real window (Xvfb with a software GL driver under ./check), in Spanish, English and
// German, each screenshot saved and checked. Skipped where no window can be opened.
#include <gtest/gtest.h>

#include "menu/main_menu_manager.h"
#include "menu/panel_equipo.h"
#include "menu/panel_jugador.h"
#include "menu_screens_smoke.h"

namespace {

class CareerPanelsSmoke : public test::MenuScreensSmokeTest {
 protected:
  // A career some way in, with a long name and statistics that fill the bars part way.
  void openCareer() {
    saveStartedCareer();
    GamePersistentData& r = record();
    r.Nombre("Maximilian Schweinsteiger");
    r.Edad(22);
    r.Jornada(12);
    r.DorsalDerecha(3);
    r.DorsalIzquierda(2);
    r.potencia = 64;
    r.precision = 48;
    r.resistencia = 71;
    r.TotalPartidos(41);
    r.TotalGanados(23);
    r.TotalPases(187);
    r.TotalGoals(19);
    r.TotalAsistencias(11);
    r.Entrenador(72);
    r.Aficion(58);
    manager().SaveData();
    openMainMenuScene();
  }
};

TEST_P(CareerPanelsSmoke, ThePlayerPanel) {
  openCareer();
  hub().Show(1);
  seconds(1);
  check("12_player");
  // Turned round: the shirt number on his back.
  hub().menuJugador->personaje->transform().setEulerAngles({0, 200, 0});
  check("12_player_back");
}

TEST_P(CareerPanelsSmoke, TheTeamPanelItsRequestAndTheOffers) {
  openCareer();
  hub().Show(3);
  seconds(1);
  check("13_team");
  hub().menuEquipo->BotonTraspaso();
  check("13_team_request");
  hub().menuEquipo->PedirTraspasoSi(true);
  frames(2);
  check("14_offers");
}

INSTANTIATE_TEST_SUITE_P(Languages, CareerPanelsSmoke, ::testing::Values("Spanish", "English", "German"));

}  // namespace
