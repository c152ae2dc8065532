#pragma once
// One running copy of the game for each store: exclusive locks on the data folder and on the
// store file itself, so that two folders whose store is one file (a symbolic or a hard link)
// are refused as one folder is. Unlike a lock file, neither can be deleted from under a
// running game without its store going too. The system drops the locks when the process
// ends, however it ends.
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "engine/base/file_reading.h"

namespace engine {

class SingleCopyLock {
 public:
  // The locks for the store `file` (made empty when absent), or why not, in words for the user.
  static std::variant<SingleCopyLock, std::string> take(const std::filesystem::path& file);
  // Locks the file now at the store's place, once the one locked has been moved aside; why
  // not, on failure.
  std::optional<std::string> retakeStore();

 private:
  SingleCopyLock(std::filesystem::path file, FileDescriptor folder)
      : file_(std::move(file)), folder_(std::move(folder)) {}

  std::filesystem::path file_;
  FileDescriptor folder_;
  FileDescriptor store_;
};

}  // namespace engine
