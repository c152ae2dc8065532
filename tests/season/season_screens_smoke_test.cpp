// The season's screens in a real window (Xvfb with a software GL driver under ./check), in
// Spanish, English and German: the fixtures, the pre-match screen, the standings, the results,
// a newspaper page and the extra edition, each random event and the briefcase penalty, and the
// three screens of the season's end. Each screenshot is saved and checked: something light is
// drawn, and every text shown fits its box. Skipped where no window can be opened.
#include <gtest/gtest.h>

#include <string>

#include "core/career_data.h"
#include "season_test.h"
#include "tests/menu/menu_screens_smoke.h"

namespace {

class SeasonScreensSmoke : public test::ScreensSmokeTest<test::SeasonTest> {
 protected:
  SeasonScreensSmoke() { screensFolder = "season_screens"; }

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

// The longest club names of every league, and those with the longest words, on every screen
// that names clubs: the fixtures, the pre-match screen, the results, the table, the newspaper,
// the extra edition and the season's end.
TEST_P(SeasonScreensSmoke, TheLongestClubNamesFitTheirBoxes) {
  const char* longest[LeagueTable::kRows] = {"Olympique Hautecombe-Ville",
                                             "Polisportiva Belmonte Sole",
                                             "Atletico Monterosso Basso",
                                             "Atletico Acquaviva Bassa",
                                             "Hartwick Green Wanderers",
                                             "Viktoria Riedlingen-Ost",
                                             "Racing Grandpré-sur-Mer",
                                             "Polisportiva Campolungo",
                                             "Rot-Weiss Brunnenstein",
                                             "Calcio Orsomarso Nuovo",
                                             "Oakhurst Vale Athletic",
                                             "FC Clairmont-les-Pins",
                                             "US Pontaubert-Ville",
                                             "AS Épineuil-le-Haut",
                                             "FC Schwanenmoor",
                                             "Belcastel-Plage"};
  auto rename = [&] {
    for (const CareerData::LeagueEntry& entry : CareerData::Leagues())
      for (int i = 0; i < LeagueTable::kRows; ++i) (manager().*entry.table)[i].name = longest[i];
    for (int i = 0; i < LeagueTable::kRows; ++i) league()[i].name = longest[i];
  };
  startedCareerInTheMenu();
  rename();
  tap("BotonPlay");
  seconds(0.3);
  check("1b_fixtures_longest_names");
  tap("BotonPlay");
  frames(2);
  check("2b_prematch_longest_names");

  returnFromMatch(5, 1, 1, 6, 8);  // a good draw: the headline names both clubs
  rename();
  // The rows, the table and the page again, with these names.
  results().SimularPartidos(5);
  standings().ShowPostPartido();
  newspaper().Show(false);
  check("4b_results_longest_names");
  tap("PanelPostPartido/BotonClasificacion");
  seconds(0.3);
  check("5b_standings_longest_names");
  tap("PanelPostPartido/BotonContinuar");
  seconds(0.6);
  check("6b_newspaper_longest_names");
  record().Jornada(31);
  tap("PanelPeriodico/Hoja/Diario/BotonContinuar");
  seconds(0.6);
  check("7b_extra_edition_longest_names");
  tap("PanelPeriodico/Hoja/Diario/BotonContinuar");
  ASSERT_TRUE(open(seasonEnd()));
  // The season's end reads its clubs again from the stored leagues: its names are put in place.
  tap("FinLiga/Panel/PantallaFinLiga/BotonContinuar");
  FinLiga& end = seasonEnd();
  int n = 0;
  for (engine::Ref<engine::Text>* moved : {&end.campeon, &end.subcampeon, &end.baja1a21, &end.baja1a22, &end.sube2a11,
                                           &end.sube2a12, &end.baja2a31, &end.baja2a32, &end.sube3a21, &end.sube3a22})
    (*moved)->setText(longest[n++]);
  check("11b_season_end_moves_longest_names");
  tap("FinLiga/Panel/PantallaDeAscensos/BotonContinuar");
  end.continuar->setText(longest[0]);
  for (FinLiga::Oferta& offer : end.ofertas) offer.nombre->setText(longest[n++ % LeagueTable::kRows]);
  check("12b_season_end_offers_longest_names");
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
