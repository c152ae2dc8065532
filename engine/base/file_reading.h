#pragma once
// The files the game is handed or writes (settings, data tables, scripts, the analytics log,
// the store, a screenshot) are used only when they are regular files. A device that never
// ends (/dev/zero), a pipe that may never be read or written, a socket or a folder in their
// place is refused at once: it is opened without waiting on it, and the opened file is
// examined before a byte moves. Whole reads are capped.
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

// An open file descriptor, closed when it goes.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd = -1) : fd_(fd) {}
  ~FileDescriptor();
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int get() const { return fd_; }

 private:
  int fd_;
};

enum class FileUse {
  Read,     // an existing file
  Append,   // writes go to its end; made when absent
  Replace,  // emptied first; made when absent
  Hold,     // opened to be locked, not written; made empty when absent
};

// The file at `path` (its links followed), opened for `use`, when it is a regular file or,
// for every use but Read, absent; otherwise why not (Missing only for Read).
std::variant<FileDescriptor, FileReadError> openRegularFile(const std::filesystem::path& path, FileUse use);

// Writes all of `bytes`; false (with errno set) when the file takes no more.
bool writeAll(const FileDescriptor& file, std::string_view bytes);

std::variant<std::string, FileReadError> readWholeFile(const std::filesystem::path& path, size_t maxBytes);

}  // namespace engine
