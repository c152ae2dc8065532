/*
 * Moves a career between memory and the key-value store. Tables and lists take one key per
 * element, while the record and each setting have a key of their own. The read helpers answer
 * nothing for a missing or unreadable value, and the loader then uses a default or keeps what the
 * object already holds. SaveData and LoadData handle the record, settings, player's league and
 * owned items; the 15 league tables travel separately through SaveLigas and LoadLigas.
 */
#include "core/career_save.h"

#include <string>
#include <vector>

#include "core/save_records.h"
#include "engine/store/key_value_store.h"
#include "engine/base/log.h"
#include "engine/base/whole_number.h"

namespace career_save {

namespace {

// These names are the stored format: with one of them changed, the value in an existing save would
// count as missing.
constexpr const char* kRecordKey = "GamePersistentData";
constexpr const char* kCountdownKey = "TiempoCuentaAtras";
constexpr const char* kLeaveTimeKey = "TiempoSalida";
constexpr const char* kMatchSpeedKey = "MatchSpeed";
constexpr const char* kMusicKey = "HasMusic";
constexpr const char* kSoundKey = "HasSound";
constexpr const char* kVfxKey = "VFX";
constexpr const char* kLanguageKey = "Language";
constexpr const char* kPlayerLeaguePrefix = "TeamInfo";

// Pairs a key prefix with a list of CareerData, so saving and loading run over the same table and
// cannot disagree on a prefix.
struct OwnedList {
  const char* prefix;
  std::vector<EquipInfo> CareerData::*list;
};
constexpr OwnedList kOwnedLists[] = {
    {"BotasCompradas", &CareerData::botasCompradas},
    {"PelosComprados", &CareerData::pelosComprados},
    {"AccesoriosComprados", &CareerData::accesoriosComprados},
    {"LujoComprados", &CareerData::lujoComprados},
};

// No separator is added: prefix "Esp1" and row 3 give "Esp13".
std::string keyOf(std::string_view prefix, size_t index) { return std::string(prefix) + std::to_string(index); }

// The text under `key` that cannot be read goes to "<key>.Unreadable" (or ".Unreadable2"
// and on, when that holds another text) before the next save writes over the key, so that
// a person can still recover it.
void keepUnreadable(engine::KeyValueStore& store, const std::string& key, const std::string& text) {
  for (int n = 1;; ++n) {
    const std::string backup = key + ".Unreadable" + (n > 1 ? std::to_string(n) : "");
    if (store.hasKey(backup)) {
      // An equal text ends the search, so starting repeatedly with the same bad value does not
      // pile up copies. If "TeamInfo4.Unreadable" holds a different text, the next name tried is
      // "TeamInfo4.Unreadable2".
      if (store.getString(backup) == text) return;  // kept at an earlier start
      continue;
    }
    store.setString(backup, text);
    if (const auto& failure = store.lastSaveFailure())
      engine::log::error("stored '" + key + "' cannot be read, nor kept under '" + backup + "': " + failure->detail);
    else
      engine::log::warning("stored '" + key + "' cannot be read; its text is kept under '" + backup + "'");
    return;
  }
}

// The stored record under `key`, or nothing (logged) when its text is empty or unreadable.
template <class T>
std::optional<T> readRecord(engine::KeyValueStore& store, const std::string& key) {
  const std::string text = store.getString(key);
  // An empty text has nothing to recover, so no backup is made of it.
  if (text.empty()) {
    engine::log::warning("stored '" + key + "' is empty; it counts as missing");
    return std::nullopt;
  }
  std::optional<T> record = engine::fromJson<T>(text, key);
  if (!record) {
    engine::log::warning("stored '" + key + "' cannot be read; it counts as missing");
    keepUnreadable(store, key, text);
    return record;
  }
  // A record that parses but holds numbers out of range is corrected here, not rejected, so the
  // rest of it survives.
  KeepInRange(*record, key);
  return record;
}

// Each row whose key is stored and readable replaces the table's row; others stay.
void readRows(engine::KeyValueStore& store, std::string_view prefix, const LeagueTable& table) {
  for (int row = 0; row < LeagueTable::kRows; ++row) {
    const std::string key = keyOf(prefix, static_cast<size_t>(row));
    if (!store.hasKey(key)) {
      engine::log::warning("stored row '" + key + "' is missing; the row keeps its club");
      continue;
    }
    // The table is const but its rows are not: the assignment goes into the row itself, and an
    // unreadable row leaves the one in memory alone.
    if (auto read = readRecord<TeamsInfo>(store, key)) table[row] = std::move(*read);
  }
}

void writeRows(engine::KeyValueStore& store, std::string_view prefix, const LeagueTable& table) {
  for (int row = 0; row < LeagueTable::kRows; ++row)
    store.setString(keyOf(prefix, static_cast<size_t>(row)), engine::toJson(table[row]));
}

// The integer under `key`, or nothing when it is missing or unreadable (kept, as above).
std::optional<int> readInt(engine::KeyValueStore& store, const char* key) {
  if (!store.hasKey(key)) return std::nullopt;
  // SaveData writes these with setInt, but they are read as text, so a value that is not a whole
  // number is noticed and kept and does not pass for a number.
  const std::string text = store.getString(key);
  const std::optional<int> value = engine::wholeNumber<int>(text);
  if (!value) {
    engine::log::warning(std::string("stored '") + key + "' is not an integer; it counts as missing");
    if (!text.empty()) keepUnreadable(store, key, text);
  }
  return value;
}

std::optional<engine::DateTime> readDate(engine::KeyValueStore& store, const char* key) {
  if (!store.hasKey(key)) return std::nullopt;
  const std::string text = store.getString(key);
  auto date = engine::DateTime::fromStoredText(text);
  if (!date) {
    engine::log::warning(std::string("stored date '") + key + "' (" + text + ") cannot be read; it counts as missing");
    keepUnreadable(store, key, text);
  }
  return date;
}

}  // namespace

void SaveData(engine::KeyValueStore& store, const CareerData& data, AudioMutes mutes, std::string_view language) {
  // The group has to live until the function returns, since it joins all the writes below into one
  // save.
  auto group = store.group();
  const GamePersistentData& record = data.gamePersistentData;
  store.setString(kCountdownKey, record.TiempoCuentaAtras().toStoredText());
  store.setString(kLeaveTimeKey, record.LeaveTime().toStoredText());
  store.setInt(kMatchSpeedKey, data.MatchSpeed());
  // The stored sense is the reverse of the field: 1 means the music is on. LoadData turns it back.
  store.setInt(kMusicKey, mutes.musicMuted ? 0 : 1);
  store.setInt(kSoundKey, mutes.effectsMuted ? 0 : 1);
  store.setInt(kVfxKey, data.iVfx());
  store.setString(kRecordKey, engine::toJson(record));
  writeRows(store, kPlayerLeaguePrefix, data.ligaJugador);
  store.setString(kLanguageKey, language);
  for (const OwnedList& owned : kOwnedLists) {
    const std::vector<EquipInfo>& list = data.*owned.list;
    for (size_t i = 0; i < list.size(); ++i) store.setString(keyOf(owned.prefix, i), engine::toJson(list[i]));
  }
}

void SaveLeavingTime(engine::KeyValueStore& store, engine::DateTime now) {
  // The record's key is the sign that a career exists; without this test a run that never had one
  // would leave a lone leaving time behind.
  if (store.hasKey(kRecordKey)) store.setString(kLeaveTimeKey, now.toStoredText());
}

AudioMutes LoadData(engine::KeyValueStore& store, CareerData& data, engine::DateTime now) {
  std::optional<GamePersistentData> record;
  if (store.hasKey(kRecordKey)) record = readRecord<GamePersistentData>(store, kRecordKey);
  // Replaced even when nothing could be read, so a career loaded earlier does not linger in
  // memory.
  data.gamePersistentData = record ? std::move(*record) : GamePersistentData{};
  GamePersistentData& r = data.gamePersistentData;

  // The dates have keys of their own and must be applied after the record is assigned, or that
  // assignment would overwrite them.
  if (auto countdown = readDate(store, kCountdownKey)) r.TiempoCuentaAtras(*countdown);
  // The setter also guards the range: a stored 7 becomes 1, the same as a missing value.
  data.MatchSpeed(readInt(store, kMatchSpeedKey).value_or(1));
  r.LeaveTime(readDate(store, kLeaveTimeKey).value_or(now));

  // Row 0 stands for the whole league: without it no row is read, and no warning is logged for
  // each missing one.
  if (store.hasKey(keyOf(kPlayerLeaguePrefix, 0))) readRows(store, kPlayerLeaguePrefix, data.ligaJugador);

  for (const OwnedList& owned : kOwnedLists) {
    std::vector<EquipInfo>& list = data.*owned.list;
    if (!store.hasKey(keyOf(owned.prefix, 0))) continue;
    // An entry the store lacks (a save written with a shorter list) keeps the template's.
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string key = keyOf(owned.prefix, i);
      if (!store.hasKey(key)) continue;
      if (auto entry = readRecord<EquipInfo>(store, key)) list[i] = std::move(*entry);
    }
  }

  AudioMutes mutes;
  // A missing value counts as 1, so sound is on by default; only a stored 0 mutes.
  mutes.musicMuted = readInt(store, kMusicKey).value_or(1) == 0;
  mutes.effectsMuted = readInt(store, kSoundKey).value_or(1) == 0;
  data.Vfx(readInt(store, kVfxKey).value_or(1) != 0);

  // SaveData does not write these two, so what an earlier career left in memory is cleared here.
  data.dataTemporal = DataTemporalPartidos{};
  data.partidos = Partidos{};
  return mutes;
}

void SaveLigas(engine::KeyValueStore& store, const CareerData& data) {
  auto group = store.group();
  for (const CareerData::LeagueEntry& league : CareerData::Leagues())
    writeRows(store, league.prefix, data.*league.table);
}

void LoadLigas(engine::KeyValueStore& store, CareerData& data) {
  // This is prefix "Esp1" with row 0, the first key SaveLigas writes, so it shows whether the
  // tables were ever saved.
  if (!store.hasKey("Esp10")) return;
  for (const CareerData::LeagueEntry& league : CareerData::Leagues())
    readRows(store, league.prefix, data.*league.table);
}

void DeleteData(engine::KeyValueStore& store) { store.deleteAll(); }

}  // namespace career_save
