// A career save: 300 JSON records (the game's own league rows and owned items) written in one
// grouped save to the SQLite store, and read back, as the save and the load of the game do.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/save_records.h"
#include "engine/store/game_database.h"
#include "engine/services/json_record.h"
#include "engine/store/sqlite_store.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr int kRows = 256;  // 15 leagues and the player's league, 16 rows each
// With kRows this makes the 300 records of the benchmark names: 256 + 44.
constexpr int kItems = 44;  // the owned-item lists

struct Career {
  std::vector<TeamsInfo> rows;
  std::vector<EquipInfo> items;
};

Career makeCareer() {
  Career c;
  for (int i = 0; i < kRows; ++i) {
    TeamsInfo row;
    row.key = i;
    row.name = "Club Deportivo " + std::to_string(i);
    row.teamValue = 50 + i % 40;
    row.division = 1 + i % 3;
    row.league = i / 48;
    // Split in two because a hex escape takes in every hex digit that follows it: in one piece,
    // `\xB1a` would be read as a single escape. The two bytes before the `a` are the UTF-8 form of
    // ñ.
    row.leagueName =
        "Espa\xC3\xB1"
        "a";
    row.equipLocal = "Kit" + std::to_string(i);
    row.equipVisitante = "Kit" + std::to_string(i + 1);
    row.puntos = i % 90;
    row.totalPartidos = i % 31;
    row.partidosGanados = i % 20;
    row.partidosEmpatados = i % 10;
    c.rows.push_back(row);
  }
  // Filled by position, so the values must stay in the order of EquipInfo's fields. Item 3 gets
  // both flags true, as 3 % 3 == 0 and i == 3.
  for (int i = 0; i < kItems; ++i)
    c.items.push_back({i, "Botas " + std::to_string(i), 100 * i, "botas", 10, i % 3 == 0, i == 3, 0, i % 5, i % 4,
                       i % 3, i % 7, i % 60, "Pelos/Pelo" + std::to_string(i), "Botas/Bota" + std::to_string(i), i});
  return c;
}

class StoreBench {
 public:
  StoreBench() : store_(std::make_unique<engine::SqliteStore>(engine::openGameDatabase(folder_.path()).database)) {}
  engine::KeyValueStore& store() { return *store_; }

 private:
  // Declared before store_ also because members are built in this order, and store_'s initialiser
  // reads folder_.path().
  test::TempFolder folder_;  // outlives the store
  std::unique_ptr<engine::SqliteStore> store_;
};

void save(engine::KeyValueStore& store, const Career& c) {
  // Needs a name: an unnamed temporary would be destroyed at the end of this line, before the
  // first setString. As a local it lives until both loops are done.
  auto group = store.group();
  for (int i = 0; i < kRows; ++i) store.setString("Row" + std::to_string(i), engine::toJson(c.rows[i]));
  for (int i = 0; i < kItems; ++i) store.setString("Item" + std::to_string(i), engine::toJson(c.items[i]));
}

void BM_SaveThreeHundredRecords(benchmark::State& state) {
  StoreBench bench;
  const Career career = makeCareer();
  // The first pass adds the keys Row0 to Row255 and Item0 to Item43; later passes write equal
  // values over them.
  for (auto _ : state) save(bench.store(), career);
}
BENCHMARK(BM_SaveThreeHundredRecords)->Unit(benchmark::kMillisecond);

void BM_LoadThreeHundredRecords(benchmark::State& state) {
  StoreBench bench;
  save(bench.store(), makeCareer());
  Career loaded;
  // Sized before the timing, so the loops can assign by index and no vector growth is measured.
  loaded.rows.resize(kRows);
  loaded.items.resize(kItems);
  for (auto _ : state) {
    // A record that gives no value leaves its slot as it was.
    for (int i = 0; i < kRows; ++i)
      if (auto row = engine::fromJson<TeamsInfo>(bench.store().getString("Row" + std::to_string(i))))
        loaded.rows[i] = *row;
    for (int i = 0; i < kItems; ++i)
      if (auto item = engine::fromJson<EquipInfo>(bench.store().getString("Item" + std::to_string(i))))
        loaded.items[i] = *item;
    benchmark::DoNotOptimize(loaded);
  }
}
BENCHMARK(BM_LoadThreeHundredRecords)->Unit(benchmark::kMillisecond);

}  // namespace
