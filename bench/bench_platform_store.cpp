// A career save: 300 JSON records written in one grouped save to the SQLite store, and
// read back, as the save and the load of the game do.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/game_database.h"
#include "engine/platform/json_record.h"
#include "engine/platform/sqlite_store.h"

namespace {

// Shaped like a league row: twelve members, texts and integers.
struct Row {
  int key = 0;
  std::string name;
  int teamValue = 0;
  int division = 0;
  int league = 0;
  std::string leagueName;
  std::string equipLocal;
  std::string equipVisitante;
  int puntos = 0;
  int totalPartidos = 0;
  int partidosGanados = 0;
  int partidosEmpatados = 0;
};

// Shaped like an owned shop item: sixteen members.
struct Item {
  int key = 0;
  std::string name;
  int price = 0;
  std::string tipo;
  int durabilidad = 0;
  bool comprado = false;
  bool equipado = false;
  int modEnergia = 0, modPotencia = 0, modPrecision = 0, modResistencia = 0, modTiempoMin = 0, modTiempoSec = 0;
  std::string objeto, textura;
  int indice = 0;
};

}  // namespace

template <>
struct engine::RecordFields<Row> {
  static constexpr auto list() {
    return std::make_tuple(field("key", &Row::key), field("name", &Row::name), field("teamValue", &Row::teamValue),
                           field("division", &Row::division), field("league", &Row::league),
                           field("leagueName", &Row::leagueName), field("equipLocal", &Row::equipLocal),
                           field("equipVisitante", &Row::equipVisitante), field("puntos", &Row::puntos),
                           field("totalPartidos", &Row::totalPartidos), field("partidosGanados", &Row::partidosGanados),
                           field("partidosEmpatados", &Row::partidosEmpatados));
  }
};

template <>
struct engine::RecordFields<Item> {
  static constexpr auto list() {
    return std::make_tuple(field("key", &Item::key), field("name", &Item::name), field("price", &Item::price),
                           field("tipo", &Item::tipo), field("durabilidad", &Item::durabilidad),
                           field("comprado", &Item::comprado), field("equipado", &Item::equipado),
                           field("modEnergia", &Item::modEnergia), field("modPotencia", &Item::modPotencia),
                           field("modPrecision", &Item::modPrecision), field("modResistencia", &Item::modResistencia),
                           field("modTiempoMin", &Item::modTiempoMin), field("modTiempoSec", &Item::modTiempoSec),
                           field("objeto", &Item::objeto), field("textura", &Item::textura),
                           field("indice", &Item::indice));
  }
};

namespace {

constexpr int kRows = 256;   // 15 leagues and the player's league, 16 rows each
constexpr int kItems = 44;   // the owned-item lists

struct Career {
  std::vector<Row> rows;
  std::vector<Item> items;
};

Career makeCareer() {
  Career c;
  for (int i = 0; i < kRows; ++i)
    c.rows.push_back({i, "Club Deportivo " + std::to_string(i), 50 + i % 40, 1 + i % 3, i / 48, "Espa\xC3\xB1" "a",
                      "Kit" + std::to_string(i), "Kit" + std::to_string(i + 1), i % 90, i % 31, i % 20, i % 10});
  for (int i = 0; i < kItems; ++i)
    c.items.push_back({i, "Botas " + std::to_string(i), 100 * i, "botas", 10, i % 3 == 0, i == 3, 0, i % 5, i % 4,
                       i % 3, i % 7, i % 60, "Pelos/Pelo" + std::to_string(i), "Botas/Bota" + std::to_string(i), i});
  return c;
}

class StoreBench {
 public:
  StoreBench() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bench-store-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    store_ = std::make_unique<engine::SqliteStore>(engine::openGameDatabase(folder_).database);
  }
  ~StoreBench() {
    store_.reset();
    std::filesystem::remove_all(folder_);
  }
  engine::KeyValueStore& store() { return *store_; }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<engine::SqliteStore> store_;
};

void save(engine::KeyValueStore& store, const Career& c) {
  auto group = store.group();
  for (int i = 0; i < kRows; ++i) store.setString("Row" + std::to_string(i), engine::toJson(c.rows[i]));
  for (int i = 0; i < kItems; ++i) store.setString("Item" + std::to_string(i), engine::toJson(c.items[i]));
}

void BM_SaveThreeHundredRecords(benchmark::State& state) {
  StoreBench bench;
  const Career career = makeCareer();
  for (auto _ : state) save(bench.store(), career);
}
BENCHMARK(BM_SaveThreeHundredRecords)->Unit(benchmark::kMillisecond);

void BM_LoadThreeHundredRecords(benchmark::State& state) {
  StoreBench bench;
  save(bench.store(), makeCareer());
  Career loaded;
  loaded.rows.resize(kRows);
  loaded.items.resize(kItems);
  for (auto _ : state) {
    for (int i = 0; i < kRows; ++i)
      if (auto row = engine::fromJson<Row>(bench.store().getString("Row" + std::to_string(i)))) loaded.rows[i] = *row;
    for (int i = 0; i < kItems; ++i)
      if (auto item = engine::fromJson<Item>(bench.store().getString("Item" + std::to_string(i)))) loaded.items[i] = *item;
    benchmark::DoNotOptimize(loaded);
  }
}
BENCHMARK(BM_LoadThreeHundredRecords)->Unit(benchmark::kMillisecond);

}  // namespace
