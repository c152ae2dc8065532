#pragma once
// Starts the game binary itself in a child process and reads what it left: the helpers of the
// binary tests.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/clock.h"
#include "engine/store/game_database.h"
#include "engine/store/sqlite_store.h"
#include "tests/support/child_process.h"
#include "tests/support/full_disk.h"
#include "tests/support/immutable_file.h"
#include "tests/support/special_files.h"
#include "tests/support/temp_folder.h"

extern char** environ;

namespace game_binary {

inline int runGame(const std::string& args, const std::string& wrapper = "") {
  std::string cmd = wrapper + " \"" + GAME_BINARY + "\" " + args + " >/dev/null 2>&1";
  int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The game running headless in the background, its output dropped or its log kept in a file.
inline pid_t startGame(const std::vector<std::string>& args, const std::string& errorsTo = "/dev/null") {
  std::vector<char*> argv{const_cast<char*>(GAME_BINARY)};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, errorsTo.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = -1;
  if (posix_spawn(&pid, GAME_BINARY, &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// True once the process has its own handler for the signal, as the system reports it.
inline bool catches(pid_t pid, int signal) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("SigCgt:")) return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1;
  return false;
}

inline int exitCodeOf(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The game (`binary`) run in a child that `prepare` sets up first (a user, a limit): its exit
// code and what it wrote to standard error.
inline std::pair<int, std::string> runGameIn(const std::function<bool()>& prepare, const std::vector<std::string>& args,
                                             const std::string& binary = GAME_BINARY) {
  int errors[2];
  if (pipe(errors) != 0) return {-1, "no pipe"};
  const pid_t child = fork();
  if (child == 0) {
    dup2(errors[1], 2);
    close(errors[0]);
    if (!prepare()) _exit(125);
    std::vector<char*> argv{const_cast<char*>(binary.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(binary.c_str(), argv.data());
    _exit(126);
  }
  close(errors[1]);
  std::string text = test::readAllAndClose(errors[0]);
  return {exitCodeOf(child), text};
}

// For a child that must end by itself: should it hang, the alarm ends it (exit 142).
inline bool endsWithinAMinute() {
  alarm(60);
  return true;
}

// A store as a player's machine holds it: consent given, a career started, left long ago.
inline void storeCareerLeftLongAgo(const std::filesystem::path& folder, engine::DateTime leftAt,
                                   const std::string& record = R"({"empezado":true,"coins":77})") {
  engine::SqliteStore store(engine::openGameDatabase(folder).database);
  store.setInt("GDPR", 1);
  store.setString("GamePersistentData", record);
  store.setString("TiempoSalida", leftAt.toStoredText());
}

// A copy of the game and its data root that an ordinary user can start, in a temporary folder
// anyone may enter: the checkout itself may lie where only its owner can reach (under root's
// home). `unreachable` says why when even the copy is out of that user's reach.
struct GameCopyForAnyone {
  test::TempFolder folder;
  std::filesystem::path binary = folder / "football_career", dataRoot = folder / "data";
  std::string unreachable;

  GameCopyForAnyone() {
    namespace fs = std::filesystem;
    std::error_code failed;
    fs::copy_file(GAME_BINARY, binary, failed);
    if (!failed) fs::copy(GAME_DATA_ROOT, dataRoot, fs::copy_options::recursive, failed);
    if (failed) {
      unreachable = "the game could not be copied to " + folder.path().string() + ": " + failed.message();
      return;
    }
    // Whatever the owner's umask: every folder open to all, every file readable, the binary runnable.
    const auto forAll = fs::perms::others_read | fs::perms::group_read;
    const auto enterable = forAll | fs::perms::others_exec | fs::perms::group_exec;
    fs::permissions(folder.path(), enterable, fs::perm_options::add);
    fs::permissions(binary, enterable, fs::perm_options::add);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dataRoot))
      fs::permissions(entry.path(), entry.is_directory() ? enterable : forAll, fs::perm_options::add);
    fs::permissions(dataRoot, enterable, fs::perm_options::add);
    const std::string answer = test::inChildProcess([this]() -> std::string {
      if (!test::becomeAnOrdinaryUser()) return "no ordinary user to become";
      if (access(binary.c_str(), X_OK) != 0) return "an ordinary user cannot run " + binary.string();
      return "";
    });
    if (!answer.empty()) unreachable = answer;
  }
};

inline std::optional<engine::DateTime> storedLeavingTime(const std::filesystem::path& folder) {
  engine::SqliteStore store(engine::openGameDatabase(folder).database);
  return engine::DateTime::fromStoredText(store.getString("TiempoSalida"));
}

inline std::string contentsOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Once the main menu is open (its analytic event is written), the career is in play.
inline bool reachedTheMenu(const std::filesystem::path& folder) {
  for (int wait = 0; wait < 1200; ++wait) {
    if (contentsOf(folder / "analytics.jsonl").find("Menu Principal") != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

inline size_t timesSaid(const std::string& text, const std::string& words) {
  size_t told = 0;
  for (size_t at = text.find(words); at != std::string::npos; at = text.find(words, at + 1)) ++told;
  return told;
}

}  // namespace game_binary
