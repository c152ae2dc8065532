// The player's league across a restart: the league set's copy of it reopens as it was left,
// the very same rows as the player's own while they were so, apart at a season's end.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "core/game_manager.h"
#include "core/save_records.h"
#include "engine/app/run_ending.h"
#include "engine/services/services.h"
#include "engine/scene/world.h"
#include "scenes/build_list.h"
#include "tests/support/leagues.h"

namespace {

// Every row of the league set and of the player's league, as the save writes a row.
std::map<std::string, std::string> leagues(GameManager& gm) {
  std::map<std::string, std::string> rows;
  const auto add = [&](const std::string& prefix, const LeagueTable& table) {
    for (int i = 0; i < LeagueTable::kRows; ++i) rows[prefix + std::to_string(i)] = engine::toJson(table[i]);
  };
  for (const CareerData::LeagueEntry& league : CareerData::Leagues()) add(league.prefix, gm.*league.table);
  add("TeamInfo", gm.ligaJugador);
  return rows;
}

// Matchdays played in the player's league: its rows only, as a match's result enters them.
void playMatchdays(GameManager& gm, int matchdays) {
  int n = 0;
  for (TeamsInfo& row : gm.ligaJugador) {
    row.PartidosTotales(row.PartidosTotales() + matchdays);
    row.Puntos(row.Puntos() + ++n % 7 * matchdays);
  }
  gm.SaveData();
}

struct Left {
  const char* name;
  std::function<void(GameManager&)> play;  // after a career begun in Spain's third division
  const char* pais;                        // the table the player's league is left as
  int division;
  bool sameRows;
};

// A transfer to another league: the leagues saved as the transfer panel opens, the new league
// caught up with the matchdays played.
void transfer(GameManager& gm) {
  playMatchdays(gm, 3);
  gm.SaveLigas();
  gm.ligaJugador = gm.ligaAlemana3;
  gm.GamePersistentData().Team(7);
  gm.GamePersistentData().Traspasado(true);
  playMatchdays(gm, 3);
}

// The season's end until the next season is chosen: the final table kept apart, the set
// rearranged (a club of Spain's second division down, one of the third up) and saved.
void seasonsEnd(GameManager& gm) {
  playMatchdays(gm, 30);
  LeagueTable own;
  for (int i = 0; i < LeagueTable::kRows; ++i) own[i] = gm.ligaJugador[i];
  gm.ligaJugador = own;
  gm.subeA2a1 = gm.ligaEspanola3[0].key;
  gm.bajaA3a1 = gm.ligaEspanola2[15].key;
  gm.ActualizarLigas("España");
  gm.SaveData();
}

class PlayerLeagueReopened : public ::testing::TestWithParam<Left> {
 protected:
  PlayerLeagueReopened() { services.settings().set(engine::setting::kLanguage, "English"); }

  // One run: `play` on the game manager, then the run ended as a desktop run ends.
  void run(const std::function<void(GameManager&)>& play) {
    engine::World world;
    world.resources().setDataRoot(GAME_DATA_ROOT);
    scenes::registerAll(world);
    world.step(0.02f);
    play(*GameManager::Instance());
    world.step(0.02f);
    engine::endRun(world);
  }

  engine::TestServices services;
};

TEST_P(PlayerLeagueReopened, AsItWasLeft) {
  const Left& c = GetParam();
  std::map<std::string, std::string> left;
  run([&](GameManager& gm) {
    // A new career as its set-up begins one: the set filled and saved, the club chosen.
    test::fillLeaguesFromClubTable(gm);
    gm.SaveLigas();
    gm.GamePersistentData().Team(4);
    gm.ligaJugador = gm.ligaEspanola3;
    gm.GamePersistentData().Iniciado(true);
    gm.SaveData();
    c.play(gm);
    EXPECT_EQ(gm.ligaJugador.sameTableAs(*gm.Liga(c.pais, c.division)), c.sameRows) << "as left";
    left = leagues(gm);
  });
  run([&](GameManager& gm) {
    EXPECT_EQ(gm.ligaJugador.sameTableAs(*gm.Liga(c.pais, c.division)), c.sameRows) << "as reopened";
    const std::map<std::string, std::string> reopened = leagues(gm);
    for (const auto& [key, value] : left) EXPECT_EQ(reopened.at(key), value) << key;
    EXPECT_EQ(reopened.size(), left.size());
  });
}

INSTANTIATE_TEST_SUITE_P(Careers, PlayerLeagueReopened,
                         ::testing::Values(Left{"FirstMatchesOfANewCareer",
                                                [](GameManager& gm) { playMatchdays(gm, 2); }, "España", 3, true},
                                           Left{"AfterAMidSeasonTransfer", transfer, "Alemania", 3, true},
                                           Left{"AtTheSeasonsEndBeforeTheNextSeason", seasonsEnd, "España", 3, false}),
                         [](const ::testing::TestParamInfo<Left>& info) { return std::string(info.param.name); });

}  // namespace
