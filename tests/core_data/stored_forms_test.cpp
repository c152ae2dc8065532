// A career whose stored values another program rewrote in another of SQLite's forms (a blob, a
// text for an integer, an integer for a date) loads as it was saved; a value of any form that
// holds no readable value is kept under "<key>.Unreadable" before a fresh one is saved.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/career_save.h"
#include "core/save_records.h"
#include "engine/base/log.h"
#include "engine/store/game_database.h"
#include "engine/store/sqlite_store.h"
#include "tests/support/leagues.h"
#include "tests/support/temp_folder.h"
#include "template_career.h"

namespace {

// Later than both dates in playedCareer(): the countdown date is an hour and a half earlier, the
// leave time falls on the evening before.
const engine::DateTime kNow = *engine::DateTime::fromParts(2026, 3, 14, 10, 30, 0, engine::DateKind::Local);

using test::templateData;

CareerData playedCareer() {
  CareerData data = templateData();
  test::fillLeaguesFromClubTable(data);
  // Assigned before row 4 of ligaFrancesa2 gets its 9 points, so the player's table and that
  // league differ in that row and a mix-up of the two shows in the comparison.
  data.ligaJugador = data.ligaFrancesa2;
  GamePersistentData& r = data.gamePersistentData;
  r.Iniciado(true);
  r.Nombre("Zoë");
  r.Coins(910);
  r.Jornada(3);
  r.TiempoCuentaAtras(*engine::DateTime::fromParts(2026, 3, 14, 9, 0, 0, engine::DateKind::Local));
  r.LeaveTime(*engine::DateTime::fromParts(2026, 3, 13, 22, 15, 30, engine::DateKind::Local));
  data.ligaFrancesa2[4].Puntos(9);
  data.botasCompradas[2].comprado = true;
  data.pelosComprados[5].equipado = true;
  data.MatchSpeed(2);
  data.Vfx(false);
  return data;
}

// The whole career as text, to compare two of them at once.
std::string everything(const CareerData& data, career_save::AudioMutes mutes) {
  // The parts are joined without separators, so the result serves for comparing for equality and
  // not for reading back. Both dates are added through toStoredText(), which puts their stored
  // form into the comparison as well.
  std::string out = engine::toJson(data.gamePersistentData) +
                    data.gamePersistentData.TiempoCuentaAtras().toStoredText() +
                    data.gamePersistentData.LeaveTime().toStoredText() + std::to_string(data.MatchSpeed()) +
                    std::to_string(data.Vfx()) + std::to_string(mutes.musicMuted) + std::to_string(mutes.effectsMuted);
  for (const TeamsInfo& row : data.ligaJugador) out += engine::toJson(row);
  // Each league entry holds a pointer to a member of CareerData, so data.*league.table picks that
  // league's table out of the career passed in.
  for (const CareerData::LeagueEntry& league : CareerData::Leagues())
    for (const TeamsInfo& row : data.*league.table) out += engine::toJson(row);
  for (const auto* list : {&data.botasCompradas, &data.pelosComprados, &data.accesoriosComprados, &data.lujoComprados})
    for (const EquipInfo& item : *list) out += engine::toJson(item);
  return out;
}

// Saves a played career into a fresh database for each test. Members are built before the
// constructor body runs, so saved and mutes are ready when it uses them although they are declared
// last. They are destroyed in reverse order, so the folder outlives the store and the fixture's
// hold on the database.
class StoredCareer : public ::testing::Test {
 protected:
  StoredCareer() {
    database = engine::openGameDatabase(folder.path()).database;
    store = std::make_unique<engine::SqliteStore>(database);
    career_save::SaveData(*store, saved, mutes, "English");
    career_save::SaveLigas(*store, saved);
  }
  // The store as the next start opens it, after `sql` changed it.
  engine::SqliteStore& changedBy(const std::string& sql) {
    // The old store is dropped before the SQL runs and a new one is built on the same database
    // afterwards. A reference returned by an earlier call is dangling from here on.
    store.reset();
    EXPECT_TRUE(database->execute(sql, "test"));
    store = std::make_unique<engine::SqliteStore>(database);
    return *store;
  }
  std::string load(engine::SqliteStore& from) {
    // Loading starts from a career with the template's list lengths, as the saved one did, so both
    // texts cover the same number of items.
    CareerData loaded = templateData();
    const career_save::AudioMutes read = career_save::LoadData(from, loaded, kNow);
    career_save::LoadLigas(from, loaded);
    return everything(loaded, read);
  }
  test::TempFolder folder;
  std::shared_ptr<engine::SqliteDatabase> database;
  std::unique_ptr<engine::SqliteStore> store;
  const CareerData saved = playedCareer();
  const career_save::AudioMutes mutes{true, false};
};

// One whole-database change: name becomes part of the test's name, sql is run as it stands.
struct Rewrite {
  const char* name;
  const char* sql;
};

// GoogleTest finds this by argument-dependent lookup and prints the statement for a failing case
// instead of the struct's raw bytes.
void PrintTo(const Rewrite& c, std::ostream* out) { *out << c.sql; }

class CareerRewritten : public StoredCareer, public ::testing::WithParamInterface<Rewrite> {};

TEST_P(CareerRewritten, LoadsAsItWasSaved) {
  engine::SqliteStore& rewritten = changedBy(GetParam().sql);
  // Capture starts after the rewrite, so the log covers the load and the check on the keys. The
  // front() below is evaluated only when the expectation fails, which means there is a line to
  // show.
  engine::LogCapture log;
  EXPECT_EQ(load(rewritten), everything(saved, mutes));
  EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
  for (const std::string& key : rewritten.keys()) EXPECT_EQ(key.find(".Unreadable"), std::string::npos) << key;
}

// The first two cases change the storage class of every entry, the third only that of the two
// dates. The final function supplies the test name suffix, so each name must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Forms, CareerRewritten,
                         ::testing::Values(Rewrite{"EveryValueABlob", "UPDATE entries SET value = CAST(value AS BLOB)"},
                                           Rewrite{"EveryValueAText", "UPDATE entries SET value = CAST(value AS TEXT)"},
                                           Rewrite{"DatesIntegers",
                                                   "UPDATE entries SET value = CAST(value AS INTEGER) "
                                                   "WHERE key IN ('TiempoSalida', 'TiempoCuentaAtras')"}),
                         [](const ::testing::TestParamInfo<Rewrite>& info) { return std::string(info.param.name); });

struct Unreadable {
  const char* key;
  // Pasted into the UPDATE unquoted, so a text needs its own SQL quotes: 'loud' is a text, while
  // 42 and 1.5 stay numbers.
  const char* value;  // SQL
  // A std::string and not a char pointer, because one expected value contains a zero byte.
  std::string kept;
};

void PrintTo(const Unreadable& c, std::ostream* out) { *out << c.key << " = " << c.value; }

class UnreadableForm : public StoredCareer, public ::testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableForm, IsKeptUnderItsKeyBeforeAFreshValueIsSaved) {
  const Unreadable& c = GetParam();
  // For TeamInfo0 this runs UPDATE entries SET value = 1.5 WHERE key = 'TeamInfo0'. The other
  // entries stay as saved, so one bad value is tested at a time.
  engine::SqliteStore& changed =
      changedBy(std::string("UPDATE entries SET value = ") + c.value + " WHERE key = '" + c.key + "'");
  engine::LogCapture log;
  CareerData loaded = templateData();
  career_save::LoadData(changed, loaded, kNow);
  career_save::LoadLigas(changed, loaded);
  // Saves back what was just loaded, through the same store. The checks come after both saves, so
  // they prove that the unreadable value survived the writing of fresh ones.
  career_save::SaveData(changed, loaded, {}, "English");
  career_save::SaveLigas(changed, loaded);
  EXPECT_EQ(changed.getString(std::string(c.key) + ".Unreadable"), c.kept);
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, std::string("kept under '") + c.key + ".Unreadable'"));
}

// The first case passes its length, 3, since a plain literal would end at the zero byte. The last
// number is 2 to the power 32, which would turn into 0 if cut to 32 bits. GamePersistentData
// appears twice, so the key alone could not name the tests and GoogleTest numbers them.
INSTANTIATE_TEST_SUITE_P(Values, UnreadableForm,
                         ::testing::Values(Unreadable{"GamePersistentData", "x'7b00ff'", std::string("{\0\xff", 3)},
                                           Unreadable{"GamePersistentData", "42", "42"},
                                           Unreadable{"TeamInfo0", "1.5", "1.5"},
                                           Unreadable{"BotasCompradas0", "CAST('nope' AS BLOB)", "nope"},
                                           Unreadable{"Esp10", "7", "7"},
                                           Unreadable{"TiempoSalida", "CAST('12x' AS BLOB)", "12x"},
                                           Unreadable{"MatchSpeed", "CAST('fast' AS BLOB)", "fast"},
                                           Unreadable{"HasMusic", "'loud'", "loud"}, Unreadable{"VFX", "0.5", "0.5"},
                                           Unreadable{"HasSound", "4294967296", "4294967296"}));

}  // namespace
