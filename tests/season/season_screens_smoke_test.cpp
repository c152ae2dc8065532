// The season's screens in a real window (Xvfb with a software GL driver under ./check), in
// Spanish, English and German: the fixtures, the pre-match screen, the standings, the results,
// a newspaper page and the extra edition, each random event and the briefcase penalty, and the
// three screens of the season's end. Each screenshot is saved and checked: something light is
// drawn, and every text shown fits its box. Skipped where no window can be opened.
#include <gtest/gtest.h>

#include <string>

#include "season_test.h"
#include "tests/support/text_fit.h"
#include "tests/support/window_game_test.h"

namespace {

class SeasonScreensSmoke : public test::WindowGameTest<test::SeasonTest>, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    openWindow("season_screens");
    services.settings().set(engine::setting::kLanguage, GetParam());
  }

  void check(const std::string& name) {
    shoot(std::string(GetParam()) + "_" + name);
    int bright = 0;
    for (size_t i = 0; i + 3 < shot.size(); i += 4) bright += shot[i] > 200 && shot[i + 1] > 200;
    EXPECT_GT(bright, 200) << name << ": nothing light drawn (no texts?)";
    EXPECT_TRUE(test::allTextsFit(world)) << name << " in " << GetParam();
  }

  // Some points on the table, so that the standings have an order to show.
  void midSeasonTable() {
    for (int i = 0; i < LeagueTable::kRows; ++i) {
      TeamsInfo& row = league()[i];
      row.PartidosTotales(12);
      row.PartidosGanados((i * 7) % 10);
      row.PartidosEmpatados((i * 5) % 3);
      row.Puntos(row.partidosGanados * 3 + row.partidosEmpatados);
    }
  }
};

TEST_P(SeasonScreensSmoke, TheRoadIntoAMatch) {
  startedCareerInTheMenu();
  midSeasonTable();
  tap("BotonPlay");
  seconds(0.3);
  check("1_fixtures");
  tap("BotonPlay");
  frames(2);
  check("2_prematch");
}

TEST_P(SeasonScreensSmoke, TheStandingsFromTheHub) {
  startedCareerInTheMenu();
  midSeasonTable();
  tap("Boton5");
  seconds(0.3);
  check("3_standings");
}

TEST_P(SeasonScreensSmoke, AfterAMatch) {
  returnFromMatch(5, 1, 2, 8.5f, 9);
  check("4_results");
  tap("PanelPostPartido/BotonClasificacion");
  seconds(0.3);
  check("5_standings_after_match");
  tap("PanelPostPartido/BotonContinuar");
  seconds(0.6);
  check("6_newspaper");
  // The same newspaper as the season's extra edition.
  record().Jornada(31);
  tap("PanelPeriodico/Hoja/Diario/BotonContinuar");
  seconds(0.6);
  check("7_extra_edition");
}

TEST_P(SeasonScreensSmoke, ACaughtBribe) {
  returnFromMatch(5, 1, 2, 8.5f, 9, true);
  check("8_briefcase_penalty");
}

struct EventScreen {
  const char* name;
  std::vector<double> draws;  // the kind, then what it draws
};

TEST_P(SeasonScreensSmoke, EachRandomEvent) {
  const EventScreen screens[] = {{"9_event_briefcase", {1, 80}},
                                 {"9_event_sponsorship", {2, 60, 2}},
                                 {"9_event_social", {3, 3}},
                                 {"9_event_interview", {4, 1}},
                                 {"9_event_training", {5, 2}}};
  startedCareerInTheMenu();
  for (const EventScreen& screen : screens) {
    openMainMenuScene();
    world.random().script(screen.draws);
    events().Show();
    check(screen.name);
  }
  // An outcome: the interview answered, the coin toss 2.
  world.random().script({2});
  tap("EventosJuego/Panel/PanelEvento/PanelBotones/BotonAceptar");
  check("9_event_outcome");
}

TEST_P(SeasonScreensSmoke, TheSeasonsEnd) {
  startedCareerInTheMenu();
  record().Jornada(31);
  midSeasonTable();
  league()[0].Puntos(90);  // the player's club, champion
  tap("BotonPlay");
  check("10_season_end_message");
  tap("FinLiga/Panel/PantallaFinLiga/BotonContinuar");
  check("11_season_end_moves");
  tap("FinLiga/Panel/PantallaDeAscensos/BotonContinuar");
  check("12_season_end_offers");
}

INSTANTIATE_TEST_SUITE_P(Languages, SeasonScreensSmoke, ::testing::Values("Spanish", "English", "German"));

}  // namespace
