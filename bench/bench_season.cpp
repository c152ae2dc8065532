// A whole season headless as a user plays it: 30 matchdays from the hub's Play through the
// fixtures and the pre-match screen into a real match at X3, every play swiped, and back to
// the results, the table and the newspaper (aim: under 30 s of wall time), with the peak
// resident memory of the process once it is over (aim: under 150 MB; the season runs first,
// so the peak is the season's); and the save after
// a matchday, its results in the table, into the SQLite store (aim: under 3 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/career_save.h"
#include "core/game_manager.h"
#include "engine/store/game_database.h"
#include "engine/base/log.h"
#include "engine/services/services.h"
#include "engine/store/sqlite_store.h"
#include "engine/scene/world.h"
#include "tests/support/match_road.h"
#include "tests/support/peak_memory.h"
#include "tests/support/started_career.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr int kMatchdays = 30;

// The test doubles the season's game runs on; a base of its own, so they are there first.
struct SeasonDoubles {
  engine::TestServices doubles;
};

// The game headless on the doubles, on a phone's screen, with the road into a match.
class Season : private SeasonDoubles, public test::MatchRoad<test::GameSession> {
 public:
  Season() : MatchRoad(doubles) {
    doubles.settings().set(engine::setting::kLanguage, "English");
    open();
    world.input().setScreen(540, 960, 160);
  }
  // A started career with its statistics at 75, in the main menu.
  bool inTheMenu() {
    doubles.store().setInt("GDPR", 1);
    GameManager& manager = *GameManager::Instance();
    test::setUpStartedCareer(manager);
    GamePersistentData& record = manager.GamePersistentData();
    record.potencia = record.precision = record.resistencia = 75;
    record.TutorialTienda(true);  // the shop's own tests take its tutorial after the first newspaper
    manager.MatchSpeed(3);
    manager.SaveLigas();
    manager.SaveData();
    world.loadNow(0);
    return runUntilScene("MainMenu", 20);
  }
  // One matchday from the hub to the hub, through the results and the newspaper.
  bool matchday() {
    GameManager::Instance()->GamePersistentData().Stamina(15);
    if (!roadIntoMatch() || !playMatchToEnd()) return false;
    seconds(0.3);
    tap("PanelPostPartido/BotonContinuar");
    seconds(0.6);
    tap("PanelPeriodico/Hoja/Diario/BotonContinuar");
    seconds(0.6);
    if (shown("PanelPeriodico")) {  // the extra edition
      tap("PanelPeriodico/Hoja/Diario/BotonContinuar");
      seconds(0.6);
    }
    return true;
  }
};

void BM_WholeSeasonAtX3(benchmark::State& state) {
  engine::LogCapture quiet;
  for (auto _ : state) {
    state.PauseTiming();
    auto season = std::make_unique<Season>();
    if (!season->inTheMenu()) {
      state.SkipWithError("the main menu never opened");
      return;
    }
    state.ResumeTiming();
    for (int jornada = 1; jornada <= kMatchdays; ++jornada)
      if (!season->matchday()) {
        state.SkipWithError(("matchday " + std::to_string(jornada) + " did not play").c_str());
        return;
      }
    state.PauseTiming();
    const int jornada = GameManager::Instance()->GamePersistentData().Jornada();
    season.reset();
    state.ResumeTiming();
    if (jornada != kMatchdays + 1) {
      state.SkipWithError("the season did not reach its end");
      return;
    }
  }
  state.counters["peak_rss_MB"] = test::peakResidentMegabytes();
}
BENCHMARK(BM_WholeSeasonAtX3)->Unit(benchmark::kSecond)->Iterations(1);

// The career's save once a matchday has entered the table: every row of the player's league
// and his record changed, the rest as the store already holds it.
void BM_SaveAfterAMatchday(benchmark::State& state) {
  engine::LogCapture quiet;
  Season game;  // the game's world and doubles, for its manager
  GameManager& manager = *GameManager::Instance();
  test::setUpStartedCareer(manager);
  const test::TempFolder folder;
  {
    engine::SqliteStore store(engine::openGameDatabase(folder.path()).database);
    career_save::SaveData(store, manager, {}, "English");
    int jornada = 1;
    for (auto _ : state) {
      state.PauseTiming();
      for (TeamsInfo& row : manager.ligaJugador) {
        row.PartidosTotales(jornada);
        row.Puntos(row.puntos + jornada % 4);
      }
      manager.GamePersistentData().Jornada(++jornada);
      state.ResumeTiming();
      career_save::SaveData(store, manager, {}, "English");
    }
  }
}
BENCHMARK(BM_SaveAfterAMatchday)->Unit(benchmark::kMillisecond);

}  // namespace
