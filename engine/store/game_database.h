#pragma once
// The game's one database file in the data folder: the key-value entries and the
// pending local notifications.
#include <filesystem>

#include "engine/store/sqlite_database.h"

namespace engine {

inline constexpr const char* kGameDatabaseFileName = "store.sqlite";

SqliteDatabase::Opened openGameDatabase(const std::filesystem::path& dataFolder);

}  // namespace engine
