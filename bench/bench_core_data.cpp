// The game core's data: parsing the shipped tables, and a whole career saved and loaded
// through the desktop store (the record, the player's league, the owned items and the 15
// league tables).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/career_save.h"
#include "core/localization.h"
#include "core/shop_catalog.h"
#include "core/teams_db.h"
#include "engine/store/game_database.h"
#include "engine/store/sqlite_store.h"
#include "engine/scene/resources.h"
#include "tests/support/leagues.h"
#include "tests/support/temp_folder.h"

namespace {

std::string shipped(const std::string& file) {
  std::ifstream in(std::string(GAME_DATA_ROOT) + "/" + file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void BM_ParseClubTable(benchmark::State& state) {
  const std::string text = shipped("TeamsDB.csv");
  for (auto _ : state) {
    KeyedColumns columns;
    LoadKeyedColumns(text, "TeamsDB", columns);
    benchmark::DoNotOptimize(columns);
  }
}
BENCHMARK(BM_ParseClubTable)->Unit(benchmark::kMicrosecond);

void BM_ParseLocalisationTable(benchmark::State& state) {
  const std::string text = shipped("Localization.csv");
  for (auto _ : state) {
    KeyedColumns columns;
    LoadKeyedColumns(text, "Localization", columns);
    benchmark::DoNotOptimize(columns);
  }
}
BENCHMARK(BM_ParseLocalisationTable)->Unit(benchmark::kMicrosecond);

// A career well under way: every table filled from the club table, all items owned.
CareerData careerUnderWay() {
  const ShopCatalog catalog = LoadShopCatalog(test::shippedResources());
  CareerData data;
  test::fillLeaguesFromClubTable(data);
  for (const CareerData::LeagueEntry& league : CareerData::Leagues())
    for (TeamsInfo& row : data.*league.table) row.Puntos(row.Key() % 60);
  data.ligaJugador = data.ligaFrancesa2;
  data.botasCompradas = catalog.botas;
  data.pelosComprados = catalog.pelos;
  data.accesoriosComprados = catalog.accesorios;
  data.lujoComprados = catalog.lujos;
  data.gamePersistentData.Nombre("Benchmark Player");
  data.gamePersistentData.Iniciado(true);
  return data;
}

class StoreFolder {
 public:
  StoreFolder()
      : database_(engine::openGameDatabase(path_.path()).database),
        store_(std::make_unique<engine::SqliteStore>(database_)) {}
  engine::SqliteStore& store() { return *store_; }
  // The store as a new run opens it: nothing of the table read yet.
  void reopen() { store_ = std::make_unique<engine::SqliteStore>(database_); }

 private:
  test::TempFolder path_;  // outlives the store
  std::shared_ptr<engine::SqliteDatabase> database_;
  std::unique_ptr<engine::SqliteStore> store_;
};

const engine::DateTime kNow = *engine::DateTime::fromParts(2026, 6, 1, 12, 0, 0, engine::DateKind::Local);

void BM_SaveCareer(benchmark::State& state) {
  StoreFolder folder;
  CareerData data = careerUnderWay();
  for (auto _ : state) {
    data.gamePersistentData.Coins(data.gamePersistentData.Coins() + 1);
    career_save::SaveData(folder.store(), data, {}, "Spanish");
    career_save::SaveLigas(folder.store(), data);
  }
}
BENCHMARK(BM_SaveCareer)->Unit(benchmark::kMillisecond);

// A career under way, saved into the folder for the loads to read.
void saveCareerUnderWay(StoreFolder& folder) {
  const CareerData saved = careerUnderWay();
  career_save::SaveData(folder.store(), saved, {}, "Spanish");
  career_save::SaveLigas(folder.store(), saved);
}

void BM_LoadCareer(benchmark::State& state) {
  StoreFolder folder;
  saveCareerUnderWay(folder);
  CareerData data = careerUnderWay();
  for (auto _ : state) {
    benchmark::DoNotOptimize(career_save::LoadData(folder.store(), data, kNow));
    career_save::LoadLigas(folder.store(), data);
  }
}
BENCHMARK(BM_LoadCareer)->Unit(benchmark::kMillisecond);

// The load at a start: the store reads its table from the database first, in one pass.
void BM_LoadCareerFromTheDatabase(benchmark::State& state) {
  StoreFolder folder;
  saveCareerUnderWay(folder);
  CareerData data = careerUnderWay();
  for (auto _ : state) {
    state.PauseTiming();
    folder.reopen();
    state.ResumeTiming();
    benchmark::DoNotOptimize(career_save::LoadData(folder.store(), data, kNow));
    career_save::LoadLigas(folder.store(), data);
  }
}
BENCHMARK(BM_LoadCareerFromTheDatabase)->Unit(benchmark::kMillisecond);

}  // namespace
