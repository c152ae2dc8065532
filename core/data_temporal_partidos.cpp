/*
 * Picks a random score for one match and writes it to that match's pair of goal fields. The short
 * overload supplies the GameManager's table and the world's random source, and does nothing
 * without a manager. The long one checks its arguments, compares the two team values and passes
 * the goals to store.
 */
#include "core/data_temporal_partidos.h"

#include "core/game_manager.h"
#include "core/league_table.h"
#include "engine/base/log.h"
#include "engine/scene/random.h"
#include "engine/scene/world.h"

void DataTemporalPartidos::SimulateMatch(int local, int visitante, int match) {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  SimulateMatch(gm->ligaJugador, engine::world().random(), local, visitante, match);
}

void DataTemporalPartidos::SimulateMatch(const LeagueTable& liga, engine::Random& random, int local, int visitante,
                                         int match) {
  // store indexes its table with match - 1 unchecked, so this test must come first.
  if (match < 1 || match > 8) return;
  if (local < 1 || local > LeagueTable::kRows || visitante < 1 || visitante > LeagueTable::kRows) {
    engine::log::warning("SimulateMatch: slot out of range (" + std::to_string(local) + ", " +
                         std::to_string(visitante) + "); no score drawn");
    return;
  }
  const int h = liga[local - 1].teamValue;
  const int v = liga[visitante - 1].teamValue;
  int32_t home;
  int32_t away;
  if (h > v) {
    // range leaves out its upper bound, so a stronger home side draws 0 to 5 against 0 to 2; in
    // matches 4 to 6 both draw at least 1.
    const bool neverNil = match >= 4 && match <= 6;
    home = random.range(neverNil ? 1 : 0, 6);
    away = random.range(neverNil ? 1 : 0, 3);
  } else {
    home = random.range(0, 3);
    away = random.range(0, 6);
  }
  store(match, home, away);
}

void DataTemporalPartidos::store(int match, int32_t home, int32_t away) {
  int32_t* fields[8][2] = {{&golLocalMatch1, &golVisitMatch1}, {&golLocalMatch2, &golVisitMatch2},
                           {&golLocalMatch3, &golVisitMatch3}, {&golLocalMatch4, &golVisitMatch4},
                           {&golLocalMatch5, &golVisitMatch5}, {&golLocalMatch6, &golVisitMatch6},
                           {&golLocalMatch7, &golVisitMatch7}, {&golLocalMatch8, &golVisitMatch8}};
  *fields[match - 1][0] = home;
  *fields[match - 1][1] = away;
}
