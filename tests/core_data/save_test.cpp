/*
 * Drives the career save and load functions against key-value stores and checks both the raw
 * stored keys and the career read back. Most tests write or plant texts in a store, load them into
 * a career built from the template, then compare members, leftover keys and log lines. Loading
 * overlays stored values on whatever the target career already holds, so many checks mark the
 * target first and look for the mark afterwards. Tables assigned to one another share their rows,
 * which several tests depend on. The later groups cover numbers outside their range, overlong
 * names, and the backup keys that keep unreadable texts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "tests/support/leagues.h"
#include "core/career_save.h"
#include "core/save_records.h"
#include "counting_store.h"
#include "template_career.h"
#include "engine/store/game_database.h"
#include "engine/base/log.h"
#include "engine/store/memory_store.h"
#include "engine/store/sqlite_store.h"
#include "tests/support/temp_folder.h"

namespace {

using career_save::AudioMutes;

// The optional from `fromParts` is dereferenced without a check, so callers must pass parts that
// form a real date.
engine::DateTime localDate(int y, int mo, int d, int h, int mi, int s) {
  return *engine::DateTime::fromParts(y, mo, d, h, mi, s, engine::DateKind::Local);
}

// Every load is given this fixed moment as the current time, so the expected leave time of a first
// run can be compared exactly, without reading the clock.
const engine::DateTime kNow = localDate(2026, 3, 14, 10, 30, 0);

using test::templateData;

// GoogleTest builds a new fixture for each test, so `store` starts empty and `data` starts as the
// template each time; nothing carries over between tests.
class SaveFormat : public ::testing::Test {
 protected:
  // The mute flags come back as the return value while the rest is written into `into`. Tests that
  // only care about the career may drop the result.
  AudioMutes load(CareerData& into) { return career_save::LoadData(store, into, kNow); }
  engine::MemoryStore store;
  CareerData data = templateData();
};

TEST_F(SaveFormat, EmptyStoreGivesAFirstRun) {
  CareerData loaded = templateData();
  const AudioMutes mutes = load(loaded);
  EXPECT_EQ(loaded.gamePersistentData.Jornada(), 1);
  // With no stored leave time the load falls back to the moment passed in, whereas the countdown
  // falls back to a default `DateTime`. The two dates therefore have different values when
  // missing.
  EXPECT_EQ(loaded.gamePersistentData.LeaveTime(), kNow);
  EXPECT_EQ(loaded.gamePersistentData.TiempoCuentaAtras(), engine::DateTime());
  EXPECT_EQ(loaded.MatchSpeed(), 1);
  EXPECT_TRUE(loaded.Vfx());
  EXPECT_FALSE(mutes.musicMuted);
  EXPECT_FALSE(mutes.effectsMuted);
}

TEST_F(SaveFormat, DatesAreStoredInTheirSignedForm) {
  data.gamePersistentData.LeaveTime(kNow);
  career_save::SaveData(store, data, {}, "Spanish");
  // The countdown was never set in the template, and a default date is written as plain "0",
  // without the sign that the local leave time carries.
  EXPECT_EQ(store.getString("TiempoCuentaAtras"), "0");
  const std::string leave = store.getString("TiempoSalida");
  ASSERT_FALSE(leave.empty());
  EXPECT_EQ(leave.front(), '-');  // a local date from the clock
  CareerData loaded = templateData();
  load(loaded);
  EXPECT_EQ(loaded.gamePersistentData.LeaveTime(), kNow);
  EXPECT_EQ(loaded.gamePersistentData.LeaveTime().kind(), engine::DateKind::Local);
}

TEST_F(SaveFormat, StoredSettingsAreRead) {
  // The four left columns are what is stored, the others what must be read. A stored speed of 7, 0
  // or -1 reads as 1, while 3 stays 3. For the switches only 0 means off: music 2 is not muted,
  // sound 0 is muted, and VFX 5 is on.
  struct Case {
    int matchSpeed, music, sound, vfx;
    int speedRead;
    bool musicMuted, soundMuted, vfxOn;
  };
  for (const Case& c : {Case{7, 2, 0, 0, 1, false, true, false}, Case{3, 0, 1, 5, 3, true, false, true},
                        Case{0, 1, 1, 1, 1, false, false, true}, Case{-1, 1, 1, 1, 1, false, false, true}}) {
    // The fixture's one store serves all cases, so each round overwrites all four keys; a key left
    // out here would keep the previous case's value.
    store.setInt("MatchSpeed", c.matchSpeed);
    store.setInt("HasMusic", c.music);
    store.setInt("HasSound", c.sound);
    store.setInt("VFX", c.vfx);
    CareerData loaded = templateData();
    const AudioMutes mutes = load(loaded);
    EXPECT_EQ(loaded.MatchSpeed(), c.speedRead) << c.matchSpeed;
    EXPECT_EQ(mutes.musicMuted, c.musicMuted) << c.music;
    EXPECT_EQ(mutes.effectsMuted, c.soundMuted) << c.sound;
    EXPECT_EQ(loaded.Vfx(), c.vfxOn) << c.vfx;
  }
}

TEST_F(SaveFormat, SaveWritesTheKeysAndMembersInOrder) {
  data.gamePersistentData.Nombre("Ana");
  career_save::SaveData(store, data, {true, false}, "German");
  // The stored flags say whether sound is on, the opposite of the mutes passed in: `{true, false}`
  // mutes the music, so `HasMusic` is 0 and `HasSound` is 1.
  EXPECT_EQ(store.getInt("HasMusic"), 0);
  EXPECT_EQ(store.getInt("HasSound"), 1);
  EXPECT_EQ(store.getString("Language"), "German");
  for (int row = 0; row < 16; ++row) EXPECT_TRUE(store.hasKey("TeamInfo" + std::to_string(row)));
  EXPECT_TRUE(store.hasKey("LujoComprados15"));
  EXPECT_FALSE(store.hasKey("LujoComprados16"));
  const std::string record = store.getString("GamePersistentData");
  // `rfind(text, 0)` can only match at position 0, so this is a starts-with test. It pins the
  // order of the first members as well as their names.
  EXPECT_EQ(record.rfind("{\"empezado\":false,\"primerPartido\":false,", 0), 0u) << record;
  EXPECT_NE(record.find("\"color\":{\"r\":0,\"g\":0,\"b\":0,\"a\":0}"), std::string::npos) << record;
  EXPECT_EQ(record.find("leaveTime"), std::string::npos);  // dates are stored apart
  // The closing brace is part of the searched text, which makes `regaloTienda` the last member of
  // the record. A member appended after it fails here.
  EXPECT_NE(record.find("\"peloIndex\":1,\"regaloTienda\":false}"), std::string::npos);
  const std::string row = store.getString("TeamInfo0");
  EXPECT_EQ(row.rfind("{\"key\":0,\"name\":\"\",\"teamValue\":0,", 0), 0u) << row;
  EXPECT_EQ(row.find("clasificacion"), std::string::npos);
}

TEST_F(SaveFormat, SavesAreOneGroupedWriteEach) {
  test::CountingStore counting;
  career_save::SaveData(counting, data, {}, "English");
  career_save::SaveLigas(counting, data);
  // One group comes from `SaveData` and one from `SaveLigas`; a write issued outside them would
  // show up in `writesOutsideGroups`.
  EXPECT_EQ(counting.groups, 2);
  EXPECT_EQ(counting.writesOutsideGroups, 0);
  // The sum is 304 writes. 16 are the rows of the player's league, 40 the owned items (6 + 12 + 6
  // + 16), and 240 the rows of 15 leagues of 16 clubs. A new stored key or a longer list changes
  // this count.
  EXPECT_EQ(counting.writes, 2 + 4 + 1 + 16 + 1 + 40 + 240);
}

TEST_F(SaveFormat, AWholeCareerSurvivesARestart) {
  const test::TempFolder temp;
  const std::filesystem::path& folder = temp.path();
  test::fillLeaguesFromClubTable(data);
  // Assigning a table shares its rows instead of copying them. The points given below to row 4 of
  // `ligaItaliana2` are thus also the player's league's, and get saved under both sets of keys.
  data.ligaJugador = data.ligaItaliana2;
  GamePersistentData& r = data.gamePersistentData;
  r.Iniciado(true);
  // Quotes and letters outside ASCII make the name pass through JSON escaping and the database's
  // text encoding in both directions.
  r.Nombre("Zoë \"Ñu\" Müller");
  r.Team(5);
  r.Coins(1234);
  r.Entrenador(55.5f);
  // 0.75 has an exact binary form, so the loaded value can be compared with `==`. The colour parts
  // 0.1, 0.2 and 0.3 have none and are compared through their JSON text.
  r.XSueldo(0.75f);
  r.potencia = 104;
  r.Color(engine::Color(0.1f, 0.2f, 0.3f, 1));
  r.Cuerpo("Cuerpos/Cuerpo2");
  r.PeloIndex(4);
  r.TiempoCuentaAtras(localDate(2026, 3, 14, 9, 0, 0));
  r.LeaveTime(localDate(2026, 3, 13, 22, 15, 30));
  data.ligaItaliana2[4].Puntos(33);
  data.ligaItaliana2[4].Clasificacion(2);
  // The values are positional: 14 is the durability, the two `true` are `comprado` and `equipado`,
  // and 5 is `modPotencia`. Inserting or moving a member of `EquipInfo` shifts them.
  data.botasCompradas[2] = EquipInfo{3, "Titán", 1500, "Bota", 14, true, true, 0, 5, 0, 0, 0, 0, "", "Botas/Bota3", 3};
  data.lujoComprados[7].modTiempoMin = 3;
  data.lujoComprados[7].comprado = true;
  data.MatchSpeed(2);
  data.Vfx(false);
  {
    // The block ends the life of the first store and its handle before the folder is opened again.
    // What the second block loads must then come from the database files, not from objects still
    // in memory.
    auto opened = engine::openGameDatabase(folder);
    ASSERT_TRUE(opened.database) << opened.error;
    engine::SqliteStore sqlite(opened.database);
    career_save::SaveData(sqlite, data, {true, true}, "Spanish");
    career_save::SaveLigas(sqlite, data);
  }
  CareerData loaded = templateData();
  AudioMutes mutes;
  {
    auto opened = engine::openGameDatabase(folder);
    ASSERT_TRUE(opened.database) << opened.error;
    engine::SqliteStore sqlite(opened.database);
    mutes = career_save::LoadData(sqlite, loaded, kNow);
    career_save::LoadLigas(sqlite, loaded);
  }

  EXPECT_EQ(engine::toJson(loaded.gamePersistentData), engine::toJson(r));
  // The record's JSON leaves the dates out, so the comparison of texts above would pass even if
  // both were lost. They need checks of their own.
  EXPECT_EQ(loaded.gamePersistentData.TiempoCuentaAtras(), r.TiempoCuentaAtras());
  EXPECT_EQ(loaded.gamePersistentData.LeaveTime(), r.LeaveTime());
  EXPECT_EQ(loaded.gamePersistentData.Nombre(), "Zoë \"Ñu\" Müller");
  EXPECT_EQ(loaded.gamePersistentData.XSueldo(), 0.75f);
  EXPECT_EQ(loaded.gamePersistentData.Cuerpo(), "Cuerpos/Cuerpo2");
  EXPECT_TRUE(mutes.musicMuted && mutes.effectsMuted);
  EXPECT_EQ(loaded.MatchSpeed(), 2);
  EXPECT_FALSE(loaded.Vfx());
  for (const CareerData::LeagueEntry& league : CareerData::Leagues())
    for (int row = 0; row < 16; ++row) {
      // `league.table` is a pointer to member, so one entry picks the same table in both careers,
      // and the loop needs no list of league names.
      const TeamsInfo& before = (data.*league.table)[row];
      const TeamsInfo& after = (loaded.*league.table)[row];
      EXPECT_EQ(engine::toJson(after), engine::toJson(before)) << league.prefix << row;
      // The ranking is not part of a row's JSON. Row 4 of `ligaItaliana2` had 2 before the save
      // and still reads 0 here, so code that needs it after a load has to work it out again.
      EXPECT_EQ(after.clasificacion, 0);
    }
  // After a restart the player's league holds rows of its own.
  EXPECT_EQ(loaded.ligaJugador[4].Puntos(), 33);
  EXPECT_FALSE(loaded.ligaJugador.sameTableAs(loaded.ligaItaliana2));
  EXPECT_EQ(loaded.botasCompradas[2].textura, "Botas/Bota3");
  EXPECT_TRUE(loaded.botasCompradas[2].equipado);
  EXPECT_EQ(loaded.lujoComprados[7].modTiempoMin, 3);
}

TEST_F(SaveFormat, LeaguesAreReadOnlyWhenEverSaved) {
  test::fillLeaguesFromClubTable(data);
  career_save::SaveLigas(store, data);
  // `LoadLigas` takes the presence of this one key as the sign that leagues were ever saved.
  // Without it the other 239 stored rows are ignored.
  store.deleteKey("Esp10");
  CareerData loaded;
  career_save::LoadLigas(store, loaded);
  EXPECT_EQ(loaded.ligaAlemana1[0].key, 0);  // Germany's rows are stored, yet none is read
}

TEST_F(SaveFormat, LoadedTablesKeepTheirIdentity) {
  test::fillLeaguesFromClubTable(data);
  data.ligaFrancesa3[2].Puntos(12);
  career_save::SaveLigas(store, data);
  CareerData loaded;
  // The shared rows must survive the load: `LoadLigas` has to fill the existing rows in place. If
  // it put a new table into `ligaFrancesa3`, `ligaJugador` would still point at the old rows and
  // the 12 points would not show.
  loaded.ligaJugador = loaded.ligaFrancesa3;
  career_save::LoadLigas(store, loaded);
  EXPECT_EQ(loaded.ligaJugador[2].Puntos(), 12);
}

TEST_F(SaveFormat, PartialRecordsKeepNewValues) {
  // Members absent from the stored text keep the value of a new record, so `peloIndex` stays 1
  // while `coins` and `jornada` are replaced. This is what lets a save written before a member was
  // added still load.
  store.setString("GamePersistentData", "{\"coins\":40,\"jornada\":7}");
  CareerData loaded = templateData();
  load(loaded);
  EXPECT_EQ(loaded.gamePersistentData.PeloIndex(), 1);
  EXPECT_EQ(loaded.gamePersistentData.Coins(), 40);
  EXPECT_EQ(loaded.gamePersistentData.Jornada(), 7);
}

TEST_F(SaveFormat, OwnedListsStoredShorterKeepTheTemplateEntries) {
  EquipInfo first, second;
  first.name = "Relámpago";
  second.name = "Cometa";
  store.setString("BotasCompradas0", engine::toJson(first));
  store.setString("BotasCompradas1", engine::toJson(second));
  CareerData loaded = templateData();
  // Marks an entry beyond the two stored ones. Loading must overwrite entries 0 and 1 only,
  // leaving the list at 6 items with this mark intact.
  loaded.botasCompradas[4].name = "template";
  load(loaded);
  ASSERT_EQ(loaded.botasCompradas.size(), 6u);
  EXPECT_EQ(loaded.botasCompradas[1].name, "Cometa");
  EXPECT_EQ(loaded.botasCompradas[4].name, "template");
  EXPECT_EQ(loaded.pelosComprados.size(), 12u);  // no "PelosComprados0": untouched
}

TEST_F(SaveFormat, UnreadableValuesCountAsMissing) {
  struct Case {
    const char* key;
    const char* text;
  };
  // The texts fail in different ways: broken JSON, valid JSON that is no object, trailing letters
  // after digits, a number too large for 64 bits, and one that fits 64 bits yet is still refused
  // as a date.
  for (const Case& c :
       {Case{"GamePersistentData", "{broken"}, Case{"GamePersistentData", ""}, Case{"GamePersistentData", "[1,2]"},
        Case{"TiempoSalida", "12x"}, Case{"TiempoSalida", "99999999999999999999"},
        Case{"TiempoSalida", "3155378976000000000"}, Case{"TiempoCuentaAtras", "not a date"}, Case{"TeamInfo0", "{"},
        Case{"BotasCompradas0", "nope"}}) {
    engine::MemoryStore broken;
    broken.setString(c.key, c.text);
    engine::LogCapture log;
    CareerData loaded = templateData();
    // A name the template would not have, so the check below can tell a row left alone from one
    // reset to an empty row.
    loaded.ligaJugador[0].name = "template row";
    career_save::LoadData(broken, loaded, kNow);
    // Each case breaks a single key, yet the same expectations hold for all of them, because a key
    // that is broken and a key that is absent must give the same result. Only the log line sets
    // them apart.
    EXPECT_EQ(loaded.gamePersistentData.Jornada(), 1) << c.key << " " << c.text;
    EXPECT_EQ(loaded.gamePersistentData.LeaveTime(), kNow) << c.key << " " << c.text;
    EXPECT_EQ(loaded.gamePersistentData.TiempoCuentaAtras(), engine::DateTime()) << c.key;
    EXPECT_EQ(loaded.ligaJugador[0].name, "template row") << c.key;
    EXPECT_FALSE(log.lines().empty()) << "no log line for " << c.key << " " << c.text;
  }
}

TEST_F(SaveFormat, DeleteDataEmptiesTheStore) {
  // Set directly rather than through `SaveData`, so the empty store below shows that deletion also
  // removes keys beyond the career's own.
  store.setInt("GDPR", 1);
  data.gamePersistentData.Coins(50);
  career_save::SaveData(store, data, {}, "English");
  career_save::DeleteData(store);
  EXPECT_TRUE(store.keys().empty());
  CareerData loaded = templateData();
  load(loaded);
  EXPECT_EQ(loaded.gamePersistentData.Coins(), 0);
}

}  // namespace

namespace {

// Stored numbers outside what the game uses are read into its range, each with a log line,
// so that no later sum overflows: energy, statistics, affinities, ages, the recharge
// reductions, salaries, counters.
struct OutOfRange {
  const char* key;
  const char* text;
  // Returning `double` lets one table hold both integer and float members. The expected values, up
  // to 1'000'000'000, are exact in a double, so `EXPECT_EQ` is reliable.
  std::function<double(const CareerData&)> read;
  double expected;
};

class StoredOutOfRange : public ::testing::TestWithParam<OutOfRange> {};

TEST_P(StoredOutOfRange, IsReadIntoTheGamesRange) {
  const OutOfRange& c = GetParam();
  engine::MemoryStore store;
  store.setString(c.key, c.text);
  engine::LogCapture log;
  CareerData loaded = templateData();
  career_save::LoadData(store, loaded, kNow);
  EXPECT_EQ(c.read(loaded), c.expected) << c.key << " " << c.text;
  // The searched text has an opening quote but no closing one, so the test fixes which stored key
  // the warning names and leaves the rest of the wording free.
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, std::string("stored '") + c.key)) << c.text;
}

const GamePersistentData& record(const CareerData& d) { return d.gamePersistentData; }

// Both ends are tried where a member has two: `stamina` goes to 0 or 9999. The caps leave room for
// sums, since two counters at 1'000'000'000 add up to 2'000'000'000, still below 2'147'483'647.
// The reduction caps agree with each other, as 30 minutes are 1800 seconds.
INSTANTIATE_TEST_SUITE_P(
    Values, StoredOutOfRange,
    ::testing::Values(
        OutOfRange{"GamePersistentData", R"({"stamina":-2147483648})", [](auto& d) { return record(d).Stamina(); }, 0},
        OutOfRange{"GamePersistentData", R"({"stamina":2147483647})", [](auto& d) { return record(d).Stamina(); },
                   9999},
        OutOfRange{"GamePersistentData", R"({"edad":-2147483648})", [](auto& d) { return record(d).Edad(); }, 0},
        OutOfRange{"GamePersistentData", R"({"edad":2147483647})", [](auto& d) { return record(d).Edad(); }, 200},
        OutOfRange{"GamePersistentData", R"({"potencia":2147483647})", [](auto& d) { return record(d).potencia; },
                   9999},
        OutOfRange{"GamePersistentData", R"({"resistencia":-7})", [](auto& d) { return record(d).resistencia; }, 0},
        OutOfRange{"GamePersistentData", R"({"entrenador":1e30})", [](auto& d) { return record(d).Entrenador(); }, 100},
        OutOfRange{"GamePersistentData", R"({"aficion":-5.5})", [](auto& d) { return record(d).Aficion(); }, 0},
        OutOfRange{"GamePersistentData", R"({"coins":2147483647})", [](auto& d) { return record(d).Coins(); },
                   1'000'000'000},
        OutOfRange{"GamePersistentData", R"({"gainedCoins":2147483647})",
                   [](auto& d) { return record(d).GainedCoins(); }, 1'000'000},
        OutOfRange{"GamePersistentData", R"({"multiplicadorSueldo":3e38})", [](auto& d) { return record(d).XSueldo(); },
                   100},
        OutOfRange{"GamePersistentData", R"({"jornada":2147483647})", [](auto& d) { return record(d).Jornada(); }, 31},
        OutOfRange{"GamePersistentData", R"({"totalGoals":-2147483648})",
                   [](auto& d) { return record(d).TotalGoals(); }, 0},
        OutOfRange{"LujoComprados0", R"({"modTiempoMin":-2147483648})",
                   [](auto& d) { return d.lujoComprados[0].modTiempoMin; }, 0},
        OutOfRange{"LujoComprados0", R"({"modTiempoMin":2147483647})",
                   [](auto& d) { return d.lujoComprados[0].modTiempoMin; }, 30},
        OutOfRange{"LujoComprados0", R"({"modTiempoSec":2147483647})",
                   [](auto& d) { return d.lujoComprados[0].modTiempoSec; }, 1800},
        OutOfRange{"BotasCompradas0", R"({"modPotencia":2147483647})",
                   [](auto& d) { return d.botasCompradas[0].modPotencia; }, 9999},
        OutOfRange{"TeamInfo0", R"({"puntos":2147483647})", [](auto& d) { return d.ligaJugador[0].Puntos(); },
                   1'000'000'000},
        OutOfRange{"TeamInfo0", R"({"division":-1})", [](auto& d) { return d.ligaJugador[0].Division(); }, 0}));

// The name is typed into a field that takes 16 characters; a stored one of any length is read
// cut to them, with a log line, so that no text of megabytes reaches the screen.
struct StoredName {
  // `stored` is pasted into a JSON string as it stands, so it must already be valid JSON string
  // content; `read` is the decoded name expected from the load.
  std::string stored;
  std::string read;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// `StoredName`. Without it a failure could print the whole ten-megabyte name.
void PrintTo(const StoredName& name, std::ostream* out) {
  *out << name.stored.size() << " bytes read as " << name.read.size();
}

class StoredNameLength : public ::testing::TestWithParam<StoredName> {};

TEST_P(StoredNameLength, IsReadWithinTheFieldsCap) {
  engine::MemoryStore store;
  store.setString("GamePersistentData", R"({"empezado":true,"name":")" + GetParam().stored + R"("})");
  engine::LogCapture log;
  CareerData loaded = templateData();
  career_save::LoadData(store, loaded, kNow);
  EXPECT_EQ(loaded.gamePersistentData.Nombre(), GetParam().read);
  // The warning is expected exactly when the two texts differ. An escaped name differs from its
  // decoded form even when it is not cut, so a new case with escapes has to be longer than 16
  // characters.
  EXPECT_EQ(log.contains(engine::LogLevel::Warning, "has a name longer than 16 characters"),
            GetParam().stored != GetParam().read);
}

std::string times(int n, const std::string& text) {
  std::string out;
  for (int i = 0; i < n; ++i) out += text;
  return out;
}

// Length counts characters, not bytes: 16 "😀" take 64 bytes and stay whole, while 20 "ñ" take 40
// bytes and are cut to 16, or 32 bytes. The 17 escapes are counted after decoding, so one is
// dropped rather than most of the text.
INSTANTIATE_TEST_SUITE_P(Names, StoredNameLength,
                         ::testing::Values(StoredName{std::string(size_t{10} * 1024 * 1024, 'n'), std::string(16, 'n')},
                                           StoredName{times(20, "ñ"), times(16, "ñ")},
                                           StoredName{times(17, "\\u00fc"), times(16, "ü")},
                                           StoredName{times(16, "😀"), times(16, "😀")},
                                           StoredName{"Zoë Müller", "Zoë Müller"}, StoredName{"", ""}));

// The other half of the range tests: a limit set too tight would alter these values or log a line.
// `jornada` 31 sits right on its upper limit, and 90 seconds stay 90 instead of being carried over
// into minutes.
TEST(StoredInRange, ValuesTheGameUsesAreReadAsTheyStandWithoutALogLine) {
  engine::MemoryStore store;
  store.setString("GamePersistentData",
                  R"({"stamina":22,"edad":34,"potencia":104,"entrenador":55.5,"coins":123456,"jornada":31})");
  store.setString("LujoComprados0", R"({"modTiempoMin":5,"modTiempoSec":90})");
  engine::LogCapture log;
  CareerData loaded = templateData();
  career_save::LoadData(store, loaded, kNow);
  EXPECT_EQ(loaded.gamePersistentData.Stamina(), 22);
  EXPECT_EQ(loaded.gamePersistentData.potencia, 104);
  EXPECT_EQ(loaded.gamePersistentData.Entrenador(), 55.5f);
  EXPECT_EQ(loaded.gamePersistentData.Jornada(), 31);
  EXPECT_EQ(loaded.lujoComprados[0].modTiempoSec, 90);
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace

namespace {

// An unreadable stored text is kept under a backup key before the fresh record is saved
// over it, so that a person can still recover it.
TEST(UnreadableRecord, IsKeptUnderABackupKeyBeforeTheFreshRecordIsSaved) {
  engine::MemoryStore store;
  store.setString("GamePersistentData", R"({"empezado":true,"coins":9)");  // cut short
  engine::LogCapture log;
  CareerData loaded = templateData();
  career_save::LoadData(store, loaded, kNow);
  // `LoadData` must already have made the backup by now, since this save replaces the only other
  // copy of the broken text with a fresh record.
  career_save::SaveData(store, loaded, {}, "English");
  EXPECT_EQ(store.getString("GamePersistentData.Unreadable"), R"({"empezado":true,"coins":9)");
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "kept under 'GamePersistentData.Unreadable'"));
  EXPECT_FALSE(engine::fromJson<GamePersistentData>(store.getString("GamePersistentData"))->Iniciado());

  // The same text again keeps its one backup; another one gets the next key.
  store.setString("GamePersistentData", R"({"empezado":true,"coins":9)");
  career_save::LoadData(store, loaded, kNow);
  // The text equals the one already kept, so repeated starts with the same broken save do not pile
  // up keys.
  EXPECT_FALSE(store.hasKey("GamePersistentData.Unreadable2"));
  store.setString("GamePersistentData", "[]");
  career_save::LoadData(store, loaded, kNow);
  EXPECT_EQ(store.getString("GamePersistentData.Unreadable"), R"({"empezado":true,"coins":9)");
  EXPECT_EQ(store.getString("GamePersistentData.Unreadable2"), "[]");
}

TEST(UnreadableRecord, RowsItemsAndDatesAreKeptToo) {
  engine::MemoryStore store;
  store.setString("TeamInfo0", "{");
  store.setString("BotasCompradas0", "nope");
  store.setString("TiempoSalida", "12x");
  // This key has to exist for `LoadLigas` to read the leagues at all; an unreadable text in it
  // still counts as present.
  store.setString("Esp10", "{\"key\":");
  CareerData loaded = templateData();
  career_save::LoadData(store, loaded, kNow);
  career_save::LoadLigas(store, loaded);
  EXPECT_EQ(store.getString("TeamInfo0.Unreadable"), "{");
  EXPECT_EQ(store.getString("BotasCompradas0.Unreadable"), "nope");
  EXPECT_EQ(store.getString("TiempoSalida.Unreadable"), "12x");
  EXPECT_EQ(store.getString("Esp10.Unreadable"), "{\"key\":");
}

// A record that parses yet holds none of the record's members is no career of this game: it
// is kept and logged like any unreadable text, however deeply it nests. A record that lacks
// only some members (one written before they were added) still loads.
struct Memberless {
  const char* name;
  std::string text;
};

// Prints the short name instead of the text, which reaches 600,001 characters in the deepest case.
void PrintTo(const Memberless& record, std::ostream* out) { *out << record.name; }

class MemberlessRecord : public ::testing::TestWithParam<Memberless> {};

TEST_P(MemberlessRecord, IsKeptAsUnreadable) {
  for (const char* key : {"GamePersistentData", "TeamInfo0", "BotasCompradas0"}) {
    engine::MemoryStore store;
    store.setString("GamePersistentData", R"({"empezado":true,"coins":9})");
    // Comes after the valid career on purpose. When `key` is `GamePersistentData` it replaces that
    // career; for the other two keys the career stays valid, which is why `Iniciado()` is expected
    // to be true only for them.
    store.setString(key, GetParam().text);
    engine::LogCapture log;
    CareerData loaded = templateData();
    loaded.ligaJugador[0].name = "template row";
    career_save::LoadData(store, loaded, kNow);
    career_save::SaveData(store, loaded, {}, "English");
    EXPECT_EQ(store.getString(std::string(key) + ".Unreadable"), GetParam().text) << key;
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "none of the record's members")) << key;
    EXPECT_EQ(loaded.ligaJugador[0].name, "template row") << key;
    EXPECT_EQ(loaded.gamePersistentData.Iniciado(), std::string(key) != "GamePersistentData") << key;
  }
}

// A depth of 2 gives `{"a":{"a":1}}`. The text is built in a loop, so the depth costs the test
// itself no stack.
std::string nestedObjects(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += R"({"a":)";
  text += "1";
  return text + std::string(static_cast<size_t>(depth), '}');
}

// `Coins` does not count as the member `coins`, so names are matched by case. The 100000 levels
// would exhaust the stack of a reader that recursed deeply enough at each one. The last argument
// supplies test names, which GoogleTest wants unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Texts, MemberlessRecord,
                         ::testing::Values(Memberless{"Empty", "{}"}, Memberless{"Spaced", " { } "},
                                           Memberless{"OthersOnly", R"({"somethingElse":1,"Coins":5})"},
                                           Memberless{"Nested100000Deep", nestedObjects(100000)}),
                         [](const ::testing::TestParamInfo<Memberless>& info) { return std::string(info.param.name); });

TEST(UnreadableRecord, ABackupThatCannotBeWrittenIsSaidSo) {
  engine::MemoryStore store;
  store.setString("GamePersistentData", "{broken");
  using Failure = engine::KeyValueStore::SaveFailure;
  // Set after the broken text is stored, since from here on the store refuses writes, the backup
  // included. The load must then report an error and must not claim that a copy was kept.
  store.failWrites(Failure{Failure::Cause::ReadOnly, "read-only"});
  engine::LogCapture log;
  CareerData loaded = templateData();
  career_save::LoadData(store, loaded, kNow);
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "nor kept under"));
  EXPECT_FALSE(log.contains(engine::LogLevel::Warning, "is kept under"));
}

}  // namespace
