// The end of the season opened more than once: through the panel again in one run and after a
// restart, the leagues are rearranged once and the same offers come back; a signing whose
// offer names no club pays nothing.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/career_data.h"
#include "engine/base/log.h"
#include "season_test.h"

namespace {

class SeasonEnd : public test::SeasonTest {
 protected:
  // Matchday 31 of a started career whose club (slot 1) won its league, saved.
  void SetUp() override {
    giveConsent();
    saveStartedCareer();
    for (int i = 0; i < LeagueTable::kRows; ++i) league()[i].Puntos(i == 0 ? 90 : 40 - i);
    record().Jornada(31);
    manager().SaveData();
    openMainMenu();
  }

  // Play opens the end of the season; on to its offers.
  void toTheOffers() {
    tap("BotonPlay");
    throughToTheOffers();
  }
  void throughToTheOffers() {
    ASSERT_TRUE(open(seasonEnd()));
    tap("FinLiga/Panel/PantallaFinLiga/BotonContinuar");
    tap("FinLiga/Panel/PantallaDeAscensos/BotonContinuar");
    ASSERT_TRUE(shown("FinLiga/Panel/PantallaFichajes"));
  }

  // Every league's clubs by their keys, slot by slot.
  std::map<std::string, std::vector<int>> leagues() {
    std::map<std::string, std::vector<int>> keys;
    for (const CareerData::LeagueEntry& entry : CareerData::Leagues())
      for (const TeamsInfo& row : manager().*entry.table) keys[entry.prefix].push_back(row.key);
    return keys;
  }

  // The five offers as their cards show them.
  std::vector<std::tuple<std::string, std::string, std::string>> offers() {
    std::vector<std::tuple<std::string, std::string, std::string>> shown;
    for (const FinLiga::Oferta& card : seasonEnd().ofertas)
      shown.emplace_back(card.nombre->text(), card.division->text(), card.sueldo->text());
    return shown;
  }
};

TEST_F(SeasonEnd, OpenedAgainInOneRunOrAfterARestartItRearrangesTheLeaguesOnceAndOffersTheSame) {
  const auto before = leagues();
  toTheOffers();
  const auto rearranged = leagues();
  const auto offered = offers();
  ASSERT_NE(rearranged, before) << "promotion and relegation moved clubs";

  seasonEnd().Show();
  throughToTheOffers();
  EXPECT_EQ(leagues(), rearranged) << "opened again in the same run";
  EXPECT_EQ(offers(), offered);

  restartGame();
  openMainMenu();
  toTheOffers();
  EXPECT_EQ(leagues(), rearranged) << "opened again after a restart";
  EXPECT_EQ(offers(), offered) << "the offers do not depend on the restart";
}

TEST_F(SeasonEnd, ASigningWhoseOfferNamesNoClubPaysNothingAndLeavesTheChoiceOpen) {
  toTheOffers();
  const int coins = record().GainedCoins();
  const int jornada = record().Jornada();
  manager().equipoAleman = 9999;  // a key no German club has
  engine::LogCapture log;
  tap("FinLiga/Panel/PantallaFichajes/Oferta1");
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "nothing is signed"));
  EXPECT_EQ(record().GainedCoins(), coins);
  EXPECT_EQ(record().Jornada(), jornada);
  EXPECT_TRUE(open(seasonEnd())) << "another choice can be made";
}

}  // namespace
