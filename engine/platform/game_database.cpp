/*
 * Opens the game's database in the data folder, supplying the tables it needs and a query that
 * names their columns.
 */
#include "engine/platform/game_database.h"

namespace engine {

SqliteDatabase::Opened openGameDatabase(const std::filesystem::path& dataFolder) {
  static constexpr const char* kSchema =
      "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
      "CREATE TABLE IF NOT EXISTS notifications (id INTEGER PRIMARY KEY AUTOINCREMENT, title TEXT NOT NULL,"
      " body TEXT NOT NULL, due_ticks INTEGER NOT NULL);";
  // CREATE IF NOT EXISTS leaves an existing table as it is; these queries return no rows but fail
  // on a missing column.
  static constexpr const char* kProbe =
      "SELECT key, value FROM entries LIMIT 0; SELECT id, title, body, due_ticks FROM notifications LIMIT 0;";
  return SqliteDatabase::open(dataFolder / kGameDatabaseFileName, kSchema, kProbe);
}

}  // namespace engine
