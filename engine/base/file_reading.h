#pragma once
// Reads a whole file the game is handed (settings, data tables, scripts) up to a cap. Only
// a regular file is read: a device that never ends (/dev/zero), a pipe that may never be
// written or a folder is refused at once, as is a file larger than the cap.
#include <cstddef>
#include <filesystem>
#include <string>
#include <variant>

namespace engine {

struct FileReadError {
  enum class Kind { Missing, NotAFile, TooLarge, Unreadable };
  Kind kind;
  std::string message;  // names the file and says why, e.g. "data/TeamsDB.csv is a folder, not a file"
};

std::variant<std::string, FileReadError> readWholeFile(const std::filesystem::path& path, size_t maxBytes);

}  // namespace engine
