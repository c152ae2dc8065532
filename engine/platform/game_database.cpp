#include "engine/platform/game_database.h"

namespace engine {

SqliteDatabase::Opened openGameDatabase(const std::filesystem::path& dataFolder) {
  static constexpr const char* kSchema =
      "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
      "CREATE TABLE IF NOT EXISTS notifications (id INTEGER PRIMARY KEY AUTOINCREMENT, title TEXT NOT NULL,"
      " body TEXT NOT NULL, due_ticks INTEGER NOT NULL);";
  return SqliteDatabase::open(dataFolder / kGameDatabaseFileName, kSchema);
}

}  // namespace engine
