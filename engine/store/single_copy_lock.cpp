#include "engine/store/single_copy_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>

namespace engine {

std::variant<SingleCopyLock, std::string> SingleCopyLock::take(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
  FileDescriptor folderFd{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (folderFd.get() < 0) return "Cannot open the data folder " + folder.string() + ": " + std::strerror(errno);
  if (flock(folderFd.get(), LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK)
      return "Another copy of the game is already running with the data folder " + folder.string() +
             ". Close it and start again.";
    return "Cannot lock the data folder " + folder.string() + ": " + std::strerror(errno);
  }
  SingleCopyLock lock(file, std::move(folderFd));
  if (auto refused = lock.retakeStore()) return *refused;
  return lock;
}

std::optional<std::string> SingleCopyLock::retakeStore() {
  // The lock goes with the file opened, wherever the links that led to it lie. It is a flock
  // lock, apart from the record locks SQLite takes on the same file, and this descriptor is
  // closed only after SQLite has closed its own.
  auto opened = openRegularFile(file_, FileUse::Hold);
  if (auto* refused = std::get_if<FileReadError>(&opened)) {
    if (refused->kind == FileReadError::Kind::NotAFile)
      return "The store " + refused->message + ". Move it out of the data folder, then start again.";
    return "The store " + refused->message + ". The data folder and the store must be readable and writable.";
  }
  FileDescriptor& store = std::get<FileDescriptor>(opened);
  if (flock(store.get(), LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK)
      return "Another copy of the game is already running with the store " + file_.string() +
             ", which is also the store of another data folder (a link leads both to one file). Close it and "
             "start again.";
    return "Cannot lock the store " + file_.string() + ": " + std::strerror(errno);
  }
  store_ = std::move(store);
  return std::nullopt;
}

}  // namespace engine
