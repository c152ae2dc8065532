/*
 * Opens the store file in the data folder, giving SqliteDatabase the tables to create and a trial
 * of the statements to run on them.
 */
#include "engine/store/game_database.h"

namespace engine {

SqliteDatabase::Opened openGameDatabase(const std::filesystem::path& dataFolder) {
  // IF NOT EXISTS leaves an existing table of another shape as it is, so only the trial shows
  // whether an old file fits. The value column has no declared type, so 1 stays an integer and
  // 'text' stays text.
  static constexpr const char* kSchema =
      "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
      "CREATE TABLE IF NOT EXISTS notifications (id INTEGER PRIMARY KEY AUTOINCREMENT, title TEXT NOT NULL,"
      " body TEXT NOT NULL, due_ticks INTEGER NOT NULL);";
  // The forms of the store's and the notice records' statements, on rows that are undone.
  static constexpr const char* kTrial =
      "INSERT INTO entries (key, value) VALUES ('store check', 'text') "
      " ON CONFLICT (key) DO UPDATE SET value = excluded.value;"
      "INSERT INTO entries (key, value) VALUES ('store check', 1) "
      " ON CONFLICT (key) DO UPDATE SET value = excluded.value;"
      "SELECT key, value FROM entries WHERE key = 'store check';"
      "DELETE FROM entries WHERE key = 'store check';"
      "INSERT INTO notifications (title, body, due_ticks) VALUES ('', '', 0);"
      "SELECT id, title, body, due_ticks FROM notifications LIMIT 1;"
      "DELETE FROM notifications WHERE id = last_insert_rowid();";
  return SqliteDatabase::open(dataFolder / kGameDatabaseFileName, kSchema, kTrial);
}

}  // namespace engine
