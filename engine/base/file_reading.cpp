#include "engine/base/file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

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

}  // namespace

std::variant<std::string, FileReadError> readWholeFile(const std::filesystem::path& path, size_t maxBytes) {
  using Kind = FileReadError::Kind;
  // Non-blocking, so that opening a pipe nobody writes to does not wait for a writer.
  Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
  if (file.fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return failure(Kind::Missing, path, "does not exist");
    return failure(Kind::Unreadable, path, std::string("cannot be opened: ") + std::strerror(errno));
  }
  struct stat status {};
  if (::fstat(file.fd, &status) != 0)
    return failure(Kind::Unreadable, path, std::string("cannot be examined: ") + std::strerror(errno));
  if (!S_ISREG(status.st_mode)) return failure(Kind::NotAFile, path, "is " + kindOf(status.st_mode) + ", not a file");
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
    const ssize_t got = ::read(file.fd, text.data() + filled, text.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return failure(Kind::Unreadable, path, std::string("cannot be read: ") + std::strerror(errno));
    if (got == 0) break;
    filled += static_cast<size_t>(got);
  }
  text.resize(filled);
  return text;
}

}  // namespace engine
