#pragma once
// Things that can stand where the game expects a file: a folder, a link to a device that
// never ends, a pipe nobody writes to; and a guard that fails a read that never returns
// instead of hanging the test.
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace test {

enum class SpecialFile { Folder, EndlessDevice, Pipe };
inline constexpr SpecialFile kSpecialFiles[] = {SpecialFile::Folder, SpecialFile::EndlessDevice, SpecialFile::Pipe};

inline const char* nameOf(SpecialFile kind) {
  switch (kind) {
    case SpecialFile::Folder: return "Folder";
    case SpecialFile::EndlessDevice: return "EndlessDevice";
    case SpecialFile::Pipe: return "Pipe";
  }
  return "";
}

// False when it could not be made.
inline bool placeSpecialFile(const std::filesystem::path& path, SpecialFile kind) {
  std::error_code error;
  switch (kind) {
    case SpecialFile::Folder: return std::filesystem::create_directory(path, error);
    case SpecialFile::EndlessDevice: std::filesystem::create_symlink("/dev/zero", path, error); return !error;
    case SpecialFile::Pipe: return mkfifo(path.c_str(), 0600) == 0;
  }
  return false;
}

// The result of `read`, or nothing when it has not returned within a second (it is left
// running on its own thread).
template <class Read>
auto withinASecond(Read read) -> std::optional<decltype(read())> {
  using Result = decltype(read());
  auto promise = std::make_shared<std::promise<Result>>();
  std::future<Result> result = promise->get_future();
  std::thread([promise, read] { promise->set_value(read()); }).detach();
  if (result.wait_for(std::chrono::seconds(1)) != std::future_status::ready) return std::nullopt;
  return result.get();
}

}  // namespace test
