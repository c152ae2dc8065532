// A whole season through the real scenes, headless and seeded, as a user plays it: every
// matchday from the hub's Play through the fixtures, the pre-match screen and a real match
// (at X3) back to the results, the table and the newspaper; then the end of the season with
// promotion, relegation and the offers, a signing, and the next season's first matchday.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/game_text.h"
#include "core/localization.h"
#include "engine/text/text_case.h"
#include "engine/text/text_format.h"
#include "engine/ui/text.h"
#include "season_test.h"

namespace {

struct Standing {
  int puntos = 0, jugados = 0, ganados = 0, empatados = 0;
};
using Model = std::array<Standing, LeagueTable::kRows>;

class WholeSeason : public test::SeasonTest {
 protected:
  static constexpr int kStatistic = 75;  // each of the three: 225 in all

  void SetUp() override {
    world.random().seed(20240915);
    giveConsent();
    saveStartedCareer();
    GamePersistentData& r = record();
    r.potencia = r.precision = r.resistencia = kStatistic;
    r.GainedCoins(30);
    r.Aficion(90);           // random events come on the way to some matches
    r.TutorialTienda(true);  // the shop's own tests take its tutorial after the first newspaper
    manager().MatchSpeed(3);
    manager().SaveData();
    openMainMenu();
  }

  // Where the user aims each match's shots, by matchday: wide of the posts, over the bar, or
  // at the corners, for a spread of results and ratings.
  static std::vector<engine::Vector3> aimsOf(int jornada) {
    switch (jornada % 4) {
      case 0: return {{9, 1, 0}, {-9, 1, 0}};
      case 1: return {{2.6f, 0.9f, 0}, {0, 6, 0}};
      default: return {};
    }
  }

  // The score a results row shows: "h   a".
  static std::pair<int, int> score(const std::string& text) {
    std::istringstream in(text);
    int h = -1, a = -1;
    in >> h >> a;
    return {h, a};
  }

  static void enter(Model& model, int home, int away, int h, int a) {
    Standing& H = model[home - 1];
    Standing& A = model[away - 1];
    ++H.jugados;
    ++A.jugados;
    if (h > a) {
      ++H.ganados;
      H.puntos += 3;
    } else if (h < a) {
      ++A.ganados;
      A.puntos += 3;
    } else {
      ++H.empatados;
      ++A.empatados;
      ++H.puntos;
      ++A.puntos;
    }
  }

  // The model's ranking: more points first, equal points in slot order. Slot of each place.
  static std::array<int, LeagueTable::kRows> ranked(const Model& model) {
    std::array<int, LeagueTable::kRows> slots;
    for (int i = 0; i < LeagueTable::kRows; ++i) slots[i] = i + 1;
    std::stable_sort(slots.begin(), slots.end(),
                     [&](int a, int b) { return model[a - 1].puntos > model[b - 1].puntos; });
    return slots;
  }

  std::string text(const std::string& key) { return *Localization::GetString("English", key); }
  template <class... Args>
  std::string upper(const std::string& key, const Args&... args) {
    return engine::toUpper(engine::formatText(text(key), args...));
  }

  // The headline the newspaper must print for the player's result and rating, by its keys'
  // table, independently of the game's own choice.
  std::string expectedHeadline(int scored, int conceded, float rating, int plays, const std::string& club,
                               const std::string& rival, const std::string& home, const std::string& away) {
    const std::string result = scored > conceded ? "Gana" : scored < conceded ? "Pierde" : "Empata";
    std::string band = rating < 2.5f ? "Fatal" : rating < 5 ? "Mal" : rating <= 7.5f ? "Bien" : "Excelente";
    if (result == "Gana" && band == "Excelente" && plays < 6) band = "Bien";
    seen.insert(result + "." + band);
    const std::string key = "Periodico.Titular." + result + "." + band;
    const std::string name = record().Nombre();
    if (key == "Periodico.Titular.Gana.Bien") return upper(key, rival, club);
    if (key == "Periodico.Titular.Gana.Excelente") return upper(key, name, club);  // division 3: the club
    if (key == "Periodico.Titular.Pierde.Bien") return upper(key, club, rival);
    if (key == "Periodico.Titular.Empata.Bien") return upper(key, home, away);
    if (band == "Excelente" || key == "Periodico.Titular.Empata.Fatal") return engine::toUpper(text(key));
    return upper(key, club);
  }

  void expectTheTableIs(const Model& model, int jornada) {
    for (int i = 0; i < LeagueTable::kRows; ++i) {
      const TeamsInfo& row = league()[i];
      const Standing& s = model[i];
      EXPECT_EQ(row.puntos, s.puntos) << "slot " << i + 1 << " after matchday " << jornada;
      EXPECT_EQ(row.totalPartidos, s.jugados) << "slot " << i + 1;
      EXPECT_EQ(row.partidosGanados, s.ganados) << "slot " << i + 1;
      EXPECT_EQ(row.partidosEmpatados, s.empatados) << "slot " << i + 1;
      EXPECT_EQ(row.PartidosPerdidos(), s.jugados - s.ganados - s.empatados) << "slot " << i + 1;
    }
  }

  // One matchday from the hub to the newspaper: the results enter the model and the table.
  void playMatchday(int jornada, Model& model) {
    record().Stamina(15);  // the recharge stands in for the time between matchdays
    ASSERT_TRUE(roadIntoMatch()) << "matchday " << jornada;
    ASSERT_TRUE(playMatchToEnd(aimsOf(jornada))) << "matchday " << jornada;
    ASSERT_TRUE(open(results())) << "matchday " << jornada;
    EXPECT_EQ(record().Jornada(), jornada + 1);
    EXPECT_EQ(results().jornadaText->text(), engine::toUpper(text("Partidos.Jornada")) + " " + std::to_string(jornada));

    Partidos fixtures;
    int simulated = 0;
    for (int n = 1; n <= Partidos::kMatchesPerMatchday; ++n) {
      fixtures.Match(jornada, n);
      const auto [h, a] = score(results().results[n - 1]->text());
      ASSERT_GE(h, 0);
      const bool players = fixtures.local == record().Team() || fixtures.visitante == record().Team();
      if (players) {
        EXPECT_EQ(h, manager().gollocal);
        EXPECT_EQ(a, manager().golvisit);
      } else {
        ++simulated;
      }
      enter(model, fixtures.local, fixtures.visitante, h, a);
    }
    EXPECT_EQ(simulated, 7);
    expectTheTableIs(model, jornada);
  }

  std::set<std::string> seen;  // the newspaper's pages, by result and band
};

TEST_F(WholeSeason, ThirtyMatchdaysThenTheSeasonsEndASigningAndTheNextSeason) {
  Model model{};
  bool extraShown = false;
  const int team = record().Team();
  const std::string country = league()[team - 1].leagueName;
  for (int jornada = 1; jornada <= Partidos::kMatchdays; ++jornada) {
    const int local = manager().localTemp, visitante = manager().visitanteTemp;
    playMatchday(jornada, model);
    if (HasFatalFailure()) return;

    // The newspaper.
    const bool atHome = team == local;
    const int scored = atHome ? manager().gollocal : manager().golvisit;
    const int conceded = atHome ? manager().golvisit : manager().gollocal;
    const std::string club = league()[team - 1].name, rival = league()[(atHome ? visitante : local) - 1].name;
    EXPECT_EQ(newspaper().titular->text(),
              expectedHeadline(scored, conceded, manager().tempValoracion, manager().tempParticipaciones, club, rival,
                               league()[local - 1].name, league()[visitante - 1].name))
        << "matchday " << jornada;
    tap("PanelPostPartido/BotonContinuar");
    seconds(0.6);

    // The extra edition once a season: when the title is decided, or after the last matchday.
    const auto order = ranked(model);
    const int leader = model[order[0] - 1].puntos, second = model[order[1] - 1].puntos;
    const bool decided = leader > second + 3 * (31 - (jornada + 1));
    tap("PanelPeriodico/Hoja/Diario/BotonContinuar");
    if (!extraShown && (decided || jornada == Partidos::kMatchdays)) {
      extraShown = true;
      EXPECT_TRUE(open(newspaper())) << "the extra edition, matchday " << jornada;
      EXPECT_EQ(newspaper().titular->text(), upper("Periodico.Titular.Campeon", league()[order[0] - 1].name));
      EXPECT_EQ(newspaper().descripcion->text(),
                upper("Periodico.Descripcion.Campeon", "3", country, std::to_string(jornada)));
      EXPECT_TRUE(record().ExtraExtra());
      seconds(0.6);
      tap("PanelPeriodico/Hoja/Diario/BotonContinuar");
    }
    EXPECT_FALSE(open(newspaper()));
    if (jornada < Partidos::kMatchdays) {
      EXPECT_TRUE(shown("PanelPrincipal/PanelAbajo/BotonPlay")) << "matchday " << jornada;
      seconds(0.5);
    }
  }
  EXPECT_TRUE(extraShown);
  EXPECT_GE(seen.size(), 4u) << "a spread of results and ratings";

  // The end of the season: screen 1 by the final place.
  ASSERT_TRUE(open(seasonEnd()));
  const auto order = ranked(model);
  const int position = static_cast<int>(std::find(order.begin(), order.end(), team) - order.begin()) + 1;
  EXPECT_EQ(league()[team - 1].clasificacion, position);
  EXPECT_EQ(seasonEnd().imagenCopa->activeSelf(), position == 1);
  const int nextDivision = position <= 2 ? 2 : 3;

  // Screen 2: the player's division by its table, the other two drawn.
  tap("FinLiga/Panel/PantallaFinLiga/BotonContinuar");
  EXPECT_EQ(seasonEnd().sube3a21->text(), league()[order[0] - 1].name);
  EXPECT_EQ(seasonEnd().sube3a22->text(), league()[order[1] - 1].name);
  auto keysOf = [&](const char* pais, int division) {
    std::array<int, LeagueTable::kRows> keys{};
    for (int i = 0; i < LeagueTable::kRows; ++i) keys[i] = (*manager().Liga(pais, division))[i].key;
    return keys;
  };
  std::map<std::pair<std::string, int>, std::array<int, LeagueTable::kRows>> before;
  for (const char* pais : {"España", "Alemania", "Francia", "Italia", "Inglaterra"})
    for (int d = 1; d <= 3; ++d) before[{pais, d}] = keysOf(pais, d);
  auto slotOfName = [&](int division, const std::string& name) {
    const LeagueTable& table = *manager().Liga("España", division);
    for (int i = 0; i < LeagueTable::kRows; ++i)
      if (table[i].name == name) return i;
    return -1;
  };
  const int down1a = slotOfName(1, seasonEnd().baja1a21->text()), down1b = slotOfName(1, seasonEnd().baja1a22->text());
  const int up2a = slotOfName(2, seasonEnd().sube2a11->text()), up2b = slotOfName(2, seasonEnd().sube2a12->text());
  const int down2a = slotOfName(2, seasonEnd().baja2a31->text()), down2b = slotOfName(2, seasonEnd().baja2a32->text());
  for (int slot : {down1a, down1b, up2a, up2b, down2a, down2b}) ASSERT_GE(slot, 0);
  EXPECT_GE(down1a, 6) << "relegation from the first division's last ten rows";
  EXPECT_GE(down1b, 6);
  const int up3a = order[0] - 1, up3b = order[1] - 1;

  // Screen 3: the leagues rearranged in the player's country, the others keep their clubs;
  // every standing cleared.
  tap("FinLiga/Panel/PantallaDeAscensos/BotonContinuar");
  const auto& was = before;
  auto e1 = keysOf("España", 1), e2 = keysOf("España", 2), e3 = keysOf("España", 3);
  const auto& b1 = was.at({"España", 1});
  const auto& b2 = was.at({"España", 2});
  const auto& b3 = was.at({"España", 3});
  EXPECT_EQ(e1[down1a], b2[up2a]);
  EXPECT_EQ(e1[down1b], b2[up2b]);
  EXPECT_EQ(e2[up2a], b1[down1a]);
  EXPECT_EQ(e2[up2b], b1[down1b]);
  EXPECT_EQ(e2[down2a], b3[up3a]);
  EXPECT_EQ(e2[down2b], b3[up3b]);
  EXPECT_EQ(e3[up3a], b2[down2a]);
  EXPECT_EQ(e3[up3b], b2[down2b]);
  for (const char* pais : {"Alemania", "Francia", "Italia", "Inglaterra"})
    for (int d = 1; d <= 3; ++d) EXPECT_EQ(keysOf(pais, d), was.at({pais, d})) << pais << " " << d;
  for (const CareerData::LeagueEntry& entry : CareerData::Leagues())
    for (const TeamsInfo& row : manager().*entry.table) EXPECT_EQ(row.puntos + row.totalPartidos, 0) << entry.prefix;
  EXPECT_EQ(seasonEnd().divisionContinuar->text(), "Division: " + std::to_string(nextDivision));

  // The offers: one club per country, from the division the player's next one and his
  // statistics (225) choose, each paying a salary of that division's range.
  const int offerDivision = nextDivision == 3 ? 2 : 1;  // 225: division 3 → 2, division 2 → 1 (rows 6 to 15)
  const char* countries[5] = {"Alemania", "Francia", "Inglaterra", "Italia", "España"};
  const int* salaries[5] = {&seasonEnd().cobraAle, &seasonEnd().cobraFra, &seasonEnd().cobraIng, &seasonEnd().cobraIta,
                            &seasonEnd().cobraEsp};
  const int* divisions[5] = {&seasonEnd().divisioAle, &seasonEnd().divisioFra, &seasonEnd().divisioIng,
                             &seasonEnd().divisioIta, &seasonEnd().divisioEsp};
  const auto [low, high] = offerDivision == 2 ? std::pair{50, 80} : std::pair{80, 120};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(*divisions[i], offerDivision) << countries[i];
    EXPECT_GE(*salaries[i], low) << countries[i];
    EXPECT_LE(*salaries[i], high) << countries[i];
    EXPECT_EQ(seasonEnd().ofertas[i].sueldo->text(), "Salary: " + std::to_string(*salaries[i]));
    EXPECT_TRUE(seasonEnd().ofertas[i].tarjeta->activeInHierarchy());
  }

  // Signing for the German club starts the next season there.
  const int germanKey = manager().equipoAleman, salary = seasonEnd().cobraAle;
  tap("FinLiga/Panel/PantallaFichajes/Oferta1");
  EXPECT_FALSE(open(seasonEnd()));
  EXPECT_TRUE(league().sameTableAs(*manager().Liga("Alemania", offerDivision)));
  EXPECT_EQ(league()[record().Team() - 1].key, germanKey);
  EXPECT_EQ(record().GainedCoins(), salary);
  EXPECT_FLOAT_EQ(record().Aficion(), 30);
  EXPECT_FLOAT_EQ(record().Entrenador(), 30);
  EXPECT_EQ(record().Jornada(), 1);
  EXPECT_EQ(record().Edad(), 19);
  EXPECT_FALSE(record().ExtraExtra());
  for (const TeamsInfo& row : league()) EXPECT_EQ(row.puntos + row.totalPartidos, 0);
  EXPECT_TRUE(hub().panelPopUp->gameObject().activeSelf()) << "the contract";
  EXPECT_NE(saved().find("\"jornada\":1,"), std::string::npos) << "the new season is saved";
  EXPECT_TRUE(shown("PanelPrincipal/PanelAbajo/BotonPlay"));

  // The next season's first matchday.
  seconds(3);  // the contract pop-up goes
  Model next{};
  playMatchday(1, next);
}

}  // namespace
