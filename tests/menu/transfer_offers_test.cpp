// The transfer offers: the five clubs by the player's attribute sum and division, their
// salaries, the cards, a signing within the player's league and one into another country's
// league (caught up to the career's matchday, club by club), the one signing per opening,
// the block of further requests, and the way back.
#include <gtest/gtest.h>

#include <vector>

#include "career_panels_test.h"
#include "core/game_text.h"
#include "engine/text/text_case.h"
#include "engine/render/texture_library.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "season/panel_clasificacion.h"

namespace {

using Pais = PanelFichajes::Pais;

// A row's standings, to compare a league before and after.
struct Standing {
  // standings() fills these by position, and five ints of one type would swap without a word from
  // the compiler, so keep both orders alike.
  int key, puntos, jugados, ganados, empatados;
  bool operator==(const Standing&) const = default;
};

// Copies the numbers out in row order, so the snapshot stays as it was while the table changes,
// and a row that moves shows up as a difference too.
std::vector<Standing> standings(const LeagueTable& league) {
  std::vector<Standing> out;
  for (const TeamsInfo& row : league)
    out.push_back({row.key, row.puntos, row.totalPartidos, row.partidosGanados, row.partidosEmpatados});
  return out;
}

class TransferOffers : public test::CareerPanelsTest {
 protected:
  // The player in slot `slot` of a table of `pais` and `division`, with statistics summing
  // to `sum`.
  void placePlayer(const char* pais, int division, int slot, int sum) {
    // Liga has to find a table for this country and division, as its result is dereferenced at
    // once.
    manager().ligaJugador = *manager().Liga(pais, division);
    record().Team(slot);
    // Fills one attribute up to 100 before the next gets anything: a sum of 209 becomes 100, 100
    // and 9, a sum of 152 becomes 100, 52 and 0.
    record().potencia = std::min(sum, 100);
    record().precision = std::min(std::max(sum - 100, 0), 100);
    record().resistencia = std::max(sum - 200, 0);
  }
  // Some results of the season so far in the player's league: slot s has s points from s
  // matches, as many won as a third of them.
  void playedSoFar(int jornada) {
    // `jornada` is the matchday still to be played, so each row has jornada - 1 matches behind it.
    // Every slot gets the same figures: for 9 that is 8 matches, 2 won (8 / 3), 1 drawn and 7
    // points. Pass at least 2, since the one draw needs a match.
    record().Jornada(jornada);
    for (int s = 1; s <= LeagueTable::kRows; ++s) {
      TeamsInfo& row = manager().ligaJugador[s - 1];
      row.PartidosTotales(jornada - 1);
      row.PartidosGanados((jornada - 1) / 3);
      row.PartidosEmpatados(1);
      row.Puntos(3 * ((jornada - 1) / 3) + 1);
    }
  }
  // Through the hub: the team panel, the request and its yes.
  void openOffers() {
    // The ASSERT in here ends just this helper; the calling test runs on after a failure.
    openTeamPanel();
    requestTransfer();
    ASSERT_TRUE(isOpen(fichajes()));
  }
  // Refers to the panel's own array. Tests that need the offer after signing take a copy of it
  // first.
  const PanelFichajes::Oferta& offer(Pais pais) { return fichajes().ofertas[pais]; }
  // tempI counts slots from 1 and rows count from 0, hence the - 1. The table is looked up anew
  // from the offer's country and division, so the card is checked against the league and not
  // against itself.
  const TeamsInfo& offerRow(Pais pais) {
    return (*manager().Liga(PanelFichajes::LeagueName(pais), offer(pais).divisio))[offer(pais).tempI - 1];
  }
  // Follows both the player's league and his slot: after a transfer the same call gives the new
  // club. Whatever is needed of the old one must be copied before signing.
  const TeamsInfo& clubRow() { return manager().ligaJugador[record().Team() - 1]; }
  // Runs through all events without stopping, so the latest of that name wins; null if there was
  // none, which callers check before reading parameters.
  const engine::AnalyticsEvent* lastEvent(const std::string& name) {
    const engine::AnalyticsEvent* found = nullptr;
    for (const engine::AnalyticsEvent& event : services.analytics().events())
      if (event.name == name) found = &event;
    return found;
  }
  // A missing parameter comes back as a readable word, so the comparison fails with a clear
  // message. One that holds something other than a string makes std::get throw.
  static std::string parameter(const engine::AnalyticsEvent& event, const std::string& name) {
    for (const engine::AnalyticsParameter& p : event.parameters)
      if (p.name == name) return std::get<std::string>(p.value);
    return "<none>";
  }
};

// The player's division and sum go in; the division offered and the inclusive range of slots the
// clubs may come from are expected.
struct SumCase {
  int division, sum;
  int offered, firstSlot, lastSlot;
};

class OffersBySum : public TransferOffers, public ::testing::WithParamInterface<SumCase> {};

TEST_P(OffersBySum, FiveClubsOfOneDivisionAndRangeWithTheirSalaries) {
  const SumCase& c = GetParam();
  placePlayer("Italia", c.division, 16, c.sum);
  openOffers();
  // Read after the opening, so that the bounds below rest on the key the open panel goes with.
  const int spanishKey = manager().equipoEspanol;
  // The Spanish club's key counts in division 1 alone, and there it sets the range of all five:
  // key 5 gives 120 to 150, key 6 gives 80 to 120.
  const int low = c.offered == 3 ? 20 : c.offered == 2 ? 50 : spanishKey <= 5 ? 120 : 80;
  const int high = c.offered == 3 ? 50 : c.offered == 2 ? 80 : spanishKey <= 5 ? 150 : 120;
  for (int p = 0; p < PanelFichajes::kPaises; ++p) {
    const Pais pais = static_cast<Pais>(p);
    SCOPED_TRACE(PanelFichajes::LeagueName(pais));
    EXPECT_EQ(offer(pais).divisio, c.offered);
    EXPECT_GE(offer(pais).tempI, c.firstSlot);
    EXPECT_LE(offer(pais).tempI, c.lastSlot);
    const TeamsInfo& row = offerRow(pais);
    EXPECT_EQ(offer(pais).nombre, row.name);
    EXPECT_EQ(offer(pais).equipacion, row.equipLocal);
    EXPECT_GE(offer(pais).cobra, low);
    EXPECT_LE(offer(pais).cobra, high);
    // This matters when the Italian offer comes from the player's own table: with division 3 and
    // sum 209, slots 1 to 16 include his slot 16.
    EXPECT_NE(row.key, clubRow().key) << "never the player's own club";
    // The card as the player reads it: the stored name, division and salary, the home kit.
    EXPECT_EQ(offer(pais).nombreText->text(), row.name);
    EXPECT_EQ(offer(pais).divisionText->text(), GameText("Fichar.Division") + ": " + std::to_string(c.offered));
    EXPECT_EQ(offer(pais).sueldoText->text(), GameText("Fichar.Sueldo") + ": " + std::to_string(offer(pais).cobra));
    // An ASSERT, because the next line reads the texture's name through this pointer.
    ASSERT_NE(offer(pais).icono->sprite.texture, nullptr);
    EXPECT_EQ(offer(pais).icono->sprite.texture->name(), "Equipaciones/Icono" + row.equipLocal);
  }
}

// Pairs on both sides of each threshold. From division 3, 210 moves up to 2; from division 2, 152
// drops to 3 and 225 rises to 1; from division 1, 209 drops to 2. Within division 1, 269 still
// gives slots 7 to 16, and 270 gives the first six.
INSTANTIATE_TEST_SUITE_P(Sums, OffersBySum,
                         ::testing::Values(SumCase{3, 209, 3, 1, 16}, SumCase{3, 210, 2, 1, 16},
                                           SumCase{2, 152, 3, 1, 16}, SumCase{2, 153, 2, 1, 16},
                                           SumCase{2, 224, 2, 1, 16}, SumCase{2, 225, 1, 7, 16},
                                           SumCase{1, 209, 2, 7, 16}, SumCase{1, 210, 1, 7, 16},
                                           SumCase{1, 269, 1, 7, 16}, SumCase{1, 270, 1, 1, 6}));

struct SalaryCase {
  int division, spanishKey;
  int low, high;
};

class Salaries : public TransferOffers, public ::testing::WithParamInterface<SalaryCase> {};

TEST_P(Salaries, OneRangeForAllFiveFromTheDivisionAndTheSpanishClubsKey) {
  const SalaryCase& c = GetParam();
  // Set by hand and with no panel opened, so that the key is exactly the case's when the salaries
  // are drawn.
  manager().equipoEspanol = c.spanishKey;
  // Both start outside all the ranges, so the first salary replaces them.
  int lowest = 1000, highest = 0;
  // 100 draws of five salaries give 500 values for a range of at most 41, enough for both ends to
  // turn up in an even draw. The exact comparison below relies on that; far fewer draws would make
  // it fail now and then.
  for (int draw = 0; draw < 100; ++draw) {
    fichajes().DineroCobrara(c.division);
    for (const PanelFichajes::Oferta& oferta : fichajes().ofertas) {
      lowest = std::min(lowest, oferta.cobra);
      highest = std::max(highest, oferta.cobra);
    }
  }
  EXPECT_EQ(lowest, c.low);
  EXPECT_EQ(highest, c.high);
}

// Keys 5 and 6 stand on either side of the border between the two ranges of division 1.
INSTANTIATE_TEST_SUITE_P(Divisions, Salaries,
                         ::testing::Values(SalaryCase{3, 40, 20, 50}, SalaryCase{2, 20, 50, 80},
                                           SalaryCase{1, 1, 120, 150}, SalaryCase{1, 5, 120, 150},
                                           SalaryCase{1, 6, 80, 120}, SalaryCase{1, 200, 80, 120}));

TEST_F(TransferOffers, AnotherDivisionDrawsNoSalaryAndKeepsTheLastOnes) {
  // A real draw first, so that there are salaries to keep; 0 and 4 below are the values next to
  // the valid divisions 1 to 3.
  fichajes().DineroCobrara(2);
  std::vector<int> before;
  for (const PanelFichajes::Oferta& oferta : fichajes().ofertas) before.push_back(oferta.cobra);
  fichajes().DineroCobrara(0);
  fichajes().DineroCobrara(4);
  for (int p = 0; p < PanelFichajes::kPaises; ++p) EXPECT_EQ(fichajes().ofertas[p].cobra, before[p]);
}

// Signing within the league, with the player's league being one of the tables, in one run
// and after a restart (which reads it and the table apart, and makes them one again).
class WithinTheLeague : public TransferOffers, public ::testing::WithParamInterface<bool> {};

TEST_P(WithinTheLeague, OnlyTheSlotChangesAndTheSeasonsStandingsStay) {
  placePlayer("España", 3, 4, 150);
  playedSoFar(9);
  record().GainedCoins(20);
  // The restart reads the career back from the save, so the league and results set up above must
  // be written before it.
  manager().SaveData();
  if (GetParam()) {
    restartGame();
    openMainMenu();
    ASSERT_TRUE(manager().ligaJugador.sameTableAs(manager().ligaEspanola3));
  }
  // Taken after the possible restart, so the comparison shows what the signing does and not what
  // loading does.
  const std::vector<Standing> before = standings(manager().ligaJugador);
  const std::string left = clubRow().name;
  openOffers();
  // A copy, since the checks go on past the signing and a further restart.
  const PanelFichajes::Oferta signed_ = offer(PanelFichajes::Espana);
  // Makes sure the row on offer belongs to the Spanish league, without which this would not be a
  // move within it.
  ASSERT_EQ(offerRow(PanelFichajes::Espana).leagueName, "España");
  tap("PanelFichajes/Panel/Oferta5");

  EXPECT_EQ(record().Team(), signed_.tempI);
  EXPECT_EQ(clubRow().name, signed_.nombre);
  EXPECT_EQ(standings(manager().ligaJugador), before)
      << "the season played so far stays, the old club keeps its results";
  EXPECT_EQ(record().GainedCoins(), signed_.cobra);
  EXPECT_FLOAT_EQ(record().Entrenador(), 30);
  EXPECT_FLOAT_EQ(record().Aficion(), 30);
  EXPECT_TRUE(record().Traspasado());
  EXPECT_EQ(record().Jornada(), 9);
  // The contract, the hub refreshed and free again, the offers closed.
  EXPECT_TRUE(popUp().IsShowing());
  EXPECT_EQ(popUp().contractTeam->text(), engine::toUpper(signed_.nombre));
  EXPECT_EQ(popUp().contractName->text(), "ALEX");
  EXPECT_EQ(textOf("InfoJugador"), GameTextUpper("Menu.Player.Equipo") + "\n" + engine::toUpper(signed_.nombre));
  EXPECT_FALSE(isOpen(fichajes()));
  EXPECT_TRUE(hub().botonPlay->activeInHierarchy());
  EXPECT_FALSE(hub().panelBloqueBotones->activeInHierarchy());
  const engine::AnalyticsEvent* done = lastEvent("Pedir Traspaso completado");
  ASSERT_NE(done, nullptr);
  EXPECT_EQ(parameter(*done, "Equipo dejado"), left);
  EXPECT_EQ(parameter(*done, "Equipo destino"), signed_.nombre);
  // All of it is in the save.
  restartGame();
  openMainMenu();
  // Read from the reloaded career, so a change that had stayed in memory alone would fail here.
  EXPECT_EQ(record().Team(), signed_.tempI);
  EXPECT_EQ(record().GainedCoins(), signed_.cobra);
  EXPECT_TRUE(record().Traspasado());
  EXPECT_EQ(standings(manager().ligaJugador), before);
}

INSTANTIATE_TEST_SUITE_P(PlayersLeague, WithinTheLeague, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "AfterARestart" : "OneOfTheTables"; });

// How often each slot plays at home in matchdays 1 to `last`.
std::vector<int> homeMatches(int last) {
  // One element more than there are slots, so a slot counted from 1 is its own index; element 0
  // stays unused.
  std::vector<int> home(LeagueTable::kRows + 1, 0);
  Partidos partidos;
  for (int j = 1; j <= last; ++j)
    for (int m = 1; m <= Partidos::kMatchesPerMatchday; ++m) {
      partidos.Match(j, m);
      ++home[partidos.local];
    }
  return home;
}

TEST_F(TransferOffers, IntoAnotherCountryTheNewLeagueIsCaughtUpToTheMatchdayClubByClub) {
  placePlayer("España", 3, 2, 150);
  playedSoFar(12);
  // Read through the Spanish table by name, because ligaJugador will be the German one by the time
  // of the comparison.
  const std::vector<Standing> oldLeague = standings(manager().ligaEspanola3);
  openOffers();
  const PanelFichajes::Oferta signed_ = offer(PanelFichajes::Alemania);
  // Every other match ends 2-1 to the home side: a score every draw range allows.
  std::vector<double> scores;
  // Two numbers a match, home goals first: 88 matches take 176 numbers. The next matchday is 12,
  // so 11 are caught up.
  for (int i = 0; i < 11 * 8; ++i) scores.insert(scores.end(), {2, 1});
  // Scripted after the offers are open, so that drawing clubs and salaries cannot use up the
  // scores.
  world.random().script(scores);
  fichajes().Boton1();
  EXPECT_EQ(world.random().scriptedLeft(), 0u) << "matchdays 1 to 11, 88 matches";

  const LeagueTable& german = *manager().Liga("Alemania", 3);
  EXPECT_TRUE(manager().ligaJugador.sameTableAs(german)) << "the league is the country's table itself";
  EXPECT_EQ(record().Team(), signed_.tempI);
  EXPECT_EQ(clubRow().name, signed_.nombre);
  // With every match a home win, a club's wins equal its home matches. That differs from slot to
  // slot with the fixtures, so a result credited to the wrong club or side shows.
  const std::vector<int> home = homeMatches(11);
  for (int s = 1; s <= LeagueTable::kRows; ++s) {
    const TeamsInfo& row = german[s - 1];
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.totalPartidos, 11);
    EXPECT_EQ(row.partidosGanados, home[s]);
    EXPECT_EQ(row.partidosEmpatados, 0);
    EXPECT_EQ(row.puntos, 3 * home[s]);
  }
  EXPECT_EQ(standings(manager().ligaEspanola3), oldLeague) << "the league left keeps its season";
  EXPECT_EQ(record().Jornada(), 12);
  // The fixtures of the next matchday are the new league's.
  EXPECT_TRUE(manager().localTemp == record().Team() || manager().visitanteTemp == record().Team());
  // Position 0 means the text begins with the home club's name.
  EXPECT_EQ(hub().menuLiga->nextMatch->text().find(engine::toUpper(german[manager().localTemp - 1].name)), 0u);
}

TEST_F(TransferOffers, WithRandomScoresEveryClubOfTheNewLeagueStandsAtTheSameMatchday) {
  // A sum of 180 keeps a division 2 player in division 2, which is why the Italian table of that
  // division is expected below.
  placePlayer("Francia", 2, 16, 180);
  playedSoFar(20);
  openOffers();
  fichajes().Boton4();
  const LeagueTable& league = manager().ligaJugador;
  EXPECT_TRUE(league.sameTableAs(*manager().Liga("Italia", 2)));
  int wins = 0, draws = 0;
  for (const TeamsInfo& row : league) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.totalPartidos, 19);
    EXPECT_LE(row.partidosGanados + row.partidosEmpatados, 19);
    EXPECT_EQ(row.puntos, 3 * row.partidosGanados + row.partidosEmpatados);
    wins += row.partidosGanados;
    draws += row.partidosEmpatados;
  }
  // A draw is counted in two rows and a win in one, so wins plus half the draws is the number of
  // matches: 19 matchdays of 8, or 152.
  EXPECT_EQ(wins + draws / 2, 19 * 8) << "every match has one result";
}

TEST_F(TransferOffers, AtTheFirstMatchdayNothingIsPlayedOut) {
  // playedSoFar is left out, so no matchday lies behind the career and there is nothing to catch
  // up.
  placePlayer("España", 3, 1, 100);
  openOffers();
  fichajes().Boton3();
  EXPECT_TRUE(manager().ligaJugador.sameTableAs(*manager().Liga("Inglaterra", 3)));
  for (const TeamsInfo& row : manager().ligaJugador) EXPECT_EQ(row.totalPartidos, 0);
}

TEST_F(TransferOffers, OneOpeningSignsOnceAndThenTheRequestIsClosedForTheSeason) {
  placePlayer("España", 3, 1, 100);
  playedSoFar(5);
  openOffers();
  const PanelFichajes::Oferta first = offer(PanelFichajes::Alemania);
  fichajes().Boton1();
  const int team = record().Team();
  const int salary = record().GainedCoins();
  // Called directly, past the closed panel's buttons, so it is the panel itself that has to refuse
  // both the same offer and another one.
  fichajes().Boton1();
  fichajes().Boton2();
  EXPECT_EQ(record().Team(), team);
  EXPECT_EQ(record().GainedCoins(), salary);
  EXPECT_EQ(clubRow().name, first.nombre);
  EXPECT_EQ(analytics("Pedir Traspaso completado"), 1);
  // Matchday 5 is next, so 4 are played; a second catching up would show as 8.
  for (const TeamsInfo& row : manager().ligaJugador) EXPECT_EQ(row.totalPartidos, 4) << "caught up once";

  seconds(3);
  openTeamPanel();
  tap("PanelEquipo/Panel/BotonTraspaso");
  EXPECT_FALSE(isOpen(*equipo().panelTraspaso)) << "no second transfer this season";
}

// The panel's back button, tapped or answering the phone's back key.
class LeavingTheOffers : public TransferOffers, public ::testing::WithParamInterface<bool> {};

TEST_P(LeavingTheOffers, BackReturnsToTheHubWithoutATransferAndANewRequestCostsAgain) {
  placePlayer("España", 3, 1, 100);
  // Each request takes 25, so 80 pays for two: 55 after the first and 30 after the second.
  record().Entrenador(80);
  record().Aficion(80);
  record().GainedCoins(20);
  openOffers();
  if (GetParam())
    pressBack();
  else
    tap("PanelFichajes/Panel/BotonQuedarse");
  EXPECT_FALSE(isOpen(fichajes()));
  EXPECT_TRUE(hub().botonPlay->activeInHierarchy());
  EXPECT_FALSE(hub().panelBloqueBotones->activeInHierarchy());
  EXPECT_TRUE(active("PanelPrincipal/PanelMedio"));
  EXPECT_EQ(record().Team(), 1);
  EXPECT_EQ(record().GainedCoins(), 20);
  EXPECT_FALSE(record().Traspasado());
  EXPECT_FLOAT_EQ(record().Entrenador(), 55) << "the request's price is not given back";
  EXPECT_EQ(analytics("Pedir Traspaso Cancelado"), 1);
  fichajes().Boton1();
  EXPECT_EQ(record().Team(), 1) << "nothing to sign once left";

  seconds(1);
  openOffers();
  EXPECT_FLOAT_EQ(record().Entrenador(), 30);
  EXPECT_FLOAT_EQ(record().Aficion(), 30);
  EXPECT_EQ(analytics("Menu Equipo - Pedir Traspaso"), 2);
}

INSTANTIATE_TEST_SUITE_P(Ways, LeavingTheOffers, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "BackKey" : "BackButton"; });

}  // namespace
