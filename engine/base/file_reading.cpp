#include "engine/base/file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

FileReadError failure(FileReadError::Kind kind, const std::filesystem::path& path, const std::string& why) {
  return {kind, path.string() + " " + why};
}

std::string kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

FileReadError notAFile(const std::filesystem::path& path, mode_t mode) {
  return failure(FileReadError::Kind::NotAFile, path, "is " + kindOf(mode) + ", not a file");
}

int flagsFor(FileUse use) {
  switch (use) {
    case FileUse::Read: return O_RDONLY;
    case FileUse::Append: return O_WRONLY | O_APPEND | O_CREAT;
    case FileUse::Replace: return O_WRONLY | O_TRUNC | O_CREAT;
    case FileUse::Hold: return O_RDONLY | O_CREAT;
  }
  return O_RDONLY;
}

// Opens a regular file as `openRegularFile` does, and says what the opened file is in `status`.
std::variant<FileDescriptor, FileReadError> openExamined(const std::filesystem::path& path, FileUse use,
                                                         struct stat& status) {
  using Kind = FileReadError::Kind;
  // What stands there is looked at before it is opened, so that a device is not even opened;
  // the opened file is looked at again, as something else may have been put there between.
  if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) return notAFile(path, status.st_mode);
  // Non-blocking, so that opening a pipe nobody reads or writes does not wait for one.
  FileDescriptor file{::open(path.c_str(), flagsFor(use) | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644)};
  if (file.get() < 0) {
    const bool missing = errno == ENOENT || errno == ENOTDIR;
    if (missing && use == FileUse::Read) return failure(Kind::Missing, path, "does not exist");
    return failure(Kind::Unreadable, path, std::string("cannot be opened: ") + std::strerror(errno));
  }
  if (::fstat(file.get(), &status) != 0)
    return failure(Kind::Unreadable, path, std::string("cannot be examined: ") + std::strerror(errno));
  if (!S_ISREG(status.st_mode)) return notAFile(path, status.st_mode);
  return file;
}

}  // namespace

FileDescriptor::~FileDescriptor() {
  if (fd_ >= 0) ::close(fd_);
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

std::variant<FileDescriptor, FileReadError> openRegularFile(const std::filesystem::path& path, FileUse use) {
  struct stat status {};
  return openExamined(path, use, status);
}

bool writeAll(const FileDescriptor& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t wrote = ::write(file.get(), bytes.data(), bytes.size());
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(wrote));
  }
  return true;
}

std::variant<std::string, FileReadError> readWholeFile(const std::filesystem::path& path, size_t maxBytes) {
  using Kind = FileReadError::Kind;
  struct stat status {};
  auto opened = openExamined(path, FileUse::Read, status);
  if (auto* error = std::get_if<FileReadError>(&opened)) return std::move(*error);
  const FileDescriptor& file = std::get<FileDescriptor>(opened);
  const std::string tooLarge = "is larger than the " + std::to_string(maxBytes) + " bytes allowed";
  if (static_cast<unsigned long long>(status.st_size) > maxBytes) return failure(Kind::TooLarge, path, tooLarge);

  // One byte past the cap tells a file that grew since it was examined.
  std::string text(static_cast<size_t>(status.st_size) + 1, '\0');
  size_t filled = 0;
  for (;;) {
    if (filled == text.size()) {
      if (text.size() > maxBytes) return failure(Kind::TooLarge, path, tooLarge);
      text.resize(std::min(text.size() * 2, maxBytes + 1));
    }
    const ssize_t got = ::read(file.get(), text.data() + filled, text.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return failure(Kind::Unreadable, path, std::string("cannot be read: ") + std::strerror(errno));
    if (got == 0) break;
    filled += static_cast<size_t>(got);
  }
  text.resize(filled);
  return text;
}

}  // namespace engine
