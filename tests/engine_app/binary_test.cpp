// Runs the game binary itself: headless with a script, and in a real window when a display exists.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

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

namespace {

int runGame(const std::string& args, const std::string& wrapper = "") {
  std::string cmd = wrapper + " \"" + GAME_BINARY + "\" " + args + " >/dev/null 2>&1";
  int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The game running headless in the background, its standard output dropped and its standard
// error written to `errorsFile`.
pid_t startGame(const std::vector<std::string>& args, const std::string& errorsFile = "/dev/null") {
  std::vector<char*> argv{const_cast<char*>(GAME_BINARY)};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, errorsFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  if (posix_spawn(&pid, GAME_BINARY, &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

int exitCodeOf(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The game run in a child that `prepare` sets up first (a user, a limit): its exit code and
// what it wrote to standard error.
std::pair<int, std::string> runGameIn(const std::function<bool()>& prepare, const std::vector<std::string>& args) {
  int errors[2];
  if (pipe(errors) != 0) return {-1, "no pipe"};
  const pid_t child = fork();
  if (child == 0) {
    dup2(errors[1], 2);
    close(errors[0]);
    if (!prepare()) _exit(125);
    std::vector<char*> argv{const_cast<char*>(GAME_BINARY)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(GAME_BINARY, argv.data());
    _exit(126);
  }
  close(errors[1]);
  std::string text = test::readAllAndClose(errors[0]);
  return {exitCodeOf(child), text};
}

// A store as a player's machine holds it: consent given, a career started, left long ago.
void storeCareerLeftLongAgo(const std::filesystem::path& folder, engine::DateTime leftAt,
                            const std::string& record = R"({"empezado":true,"coins":77})") {
  engine::SqliteStore store(engine::openGameDatabase(folder).database);
  store.setInt("GDPR", 1);
  store.setString("GamePersistentData", record);
  store.setString("TiempoSalida", leftAt.toStoredText());
}

std::optional<engine::DateTime> storedLeavingTime(const std::filesystem::path& folder) {
  engine::SqliteStore store(engine::openGameDatabase(folder).database);
  return engine::DateTime::fromStoredText(store.getString("TiempoSalida"));
}

std::string contentsOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Once the main menu is open (its analytic event is written), the career is in play.
bool reachedTheMenu(const std::filesystem::path& folder) {
  for (int wait = 0; wait < 1200; ++wait) {
    if (contentsOf(folder / "analytics.jsonl").find("Menu Principal") != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

size_t timesSaid(const std::string& text, const std::string& words) {
  size_t told = 0;
  for (size_t at = text.find(words); at != std::string::npos; at = text.find(words, at + 1)) ++told;
  return told;
}

std::string writeScript(const std::string& name, const std::string& text) {
  auto path = std::filesystem::temp_directory_path() / name;
  std::ofstream(path) << text;
  return path.string();
}

}  // namespace

TEST(GameBinary, HeadlessScriptRunsAndQuits) {
  auto script = writeScript("game_quit.script", "wait 0.2\ntap 100 100\nquit\n");
  const test::TempFolder data;  // its own: a second copy of the game is refused a folder in use
  EXPECT_EQ(runGame("--headless --script " + script + " --data-dir " + data.path().string()), 0);
}

TEST(GameBinary, BadScriptLineExitsWithTwo) {
  auto script = writeScript("game_bad.script", "wait 0.1\njump\n");
  EXPECT_EQ(runGame("--headless --script " + script), 2);
  EXPECT_EQ(runGame("--no-such-flag"), 2);
}

// A script that is a folder, an endless device or a pipe is refused before the game starts.
TEST(GameBinary, AScriptThatIsNoFileIsRefusedAtOnce) {
  for (test::SpecialFile kind : test::kSpecialFiles) {
    test::TempFolder folder;
    ASSERT_TRUE(test::placeSpecialFile(folder / "script", kind));
    // `timeout` turns a hang into its own exit code, 124.
    EXPECT_EQ(runGame("--headless --script " + (folder / "script").string(), "timeout 10"), 2) << test::nameOf(kind);
  }
}

// A damaged store in a folder the game may not write: it is left as it is, and the game
// says so and stops rather than play on a store it cannot keep.
TEST(GameBinary, ADamagedStoreThatCannotBeMovedAsideStopsTheGameWithAClearMessage) {
  test::TempFolder data;
  data.write("store.sqlite", std::string(8192, 'x'));
  chmod((data / "store.sqlite").c_str(), 0644);
  chmod(data.path().c_str(), 0555);
  const auto [code, errors] =
      runGameIn(test::becomeAnOrdinaryUser, {"--headless", "--frames", "5", "--data-dir", data.path().string()});
  chmod(data.path().c_str(), 0700);
  EXPECT_EQ(code, 1) << errors;
  EXPECT_NE(errors.find("is damaged"), std::string::npos) << errors;
  EXPECT_NE(errors.find("cannot be moved aside"), std::string::npos) << errors;
  EXPECT_EQ(errors.find("was moved aside"), std::string::npos) << errors;
  EXPECT_EQ(std::filesystem::file_size(data / "store.sqlite"), 8192u);
}

// A disk that fills up (a file-size limit stands in for it): the game plays on to the end of
// its script, says once that it cannot save, and the career saved before is all there.
TEST(GameBinary, OnAFullDiskTheGamePlaysOnAndLosesNothingSaved) {
  test::TempFolder data;
  const engine::SystemClock clock;
  const engine::DateTime leftAt = clock.now() - engine::TimeSpan::fromParts(1, 0, 0);
  // A record larger than the room left, so that the very first save fails.
  const std::string record = R"({"empezado":true,"coins":77,"name":")" + std::string(64 * 1024, 'n') + "\"}";
  storeCareerLeftLongAgo(data.path(), leftAt, record);
  data.write("play.script", "wait 5\npause\nresume\nwait 2\nquit\n");
  const auto [code, errors] = runGameIn(
      [] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{48 * 1024, 48 * 1024};  // room for the journal's index, not for a save
        return setrlimit(RLIMIT_FSIZE, &limit) == 0;
      },
      {"--headless", "--script", (data / "play.script").string(), "--data-dir", data.path().string()});
  EXPECT_EQ(code, 0) << errors;
  EXPECT_EQ(timesSaid(errors, "cannot be saved"), 1u) << errors;
  engine::SqliteStore store(engine::openGameDatabase(data.path()).database);
  EXPECT_EQ(store.getString("GamePersistentData"), record);
  EXPECT_EQ(engine::DateTime::fromStoredText(store.getString("TiempoSalida")), leftAt);
}

// A disk already full at start: the game opens the career it can read, plays the script to its
// end, and says once that nothing can be saved because the disk is full.
TEST(GameBinary, OnADiskFullAtStartTheGamePlaysTheCareerItReads) {
  const test::FullDisk disk;
  if (!disk.mounted()) GTEST_SKIP() << "a small disk of its own needs root to mount a tmpfs";
  const engine::SystemClock clock;
  const engine::DateTime leftAt = clock.now() - engine::TimeSpan::fromParts(1, 0, 0);
  const std::filesystem::path data = disk.path() / "data";
  std::filesystem::create_directory(data);
  storeCareerLeftLongAgo(data, leftAt);
  const std::string script = writeScript("game_full_disk.script", "wait 5\npause\nresume\nwait 2\nquit\n");
  disk.fill();
  const auto [code, errors] =
      runGameIn([] { return true; }, {"--headless", "--script", script, "--data-dir", data.string()});
  EXPECT_EQ(code, 0) << errors;
  EXPECT_EQ(timesSaid(errors, "cannot be saved"), 1u) << errors;
  EXPECT_NE(errors.find("full"), std::string::npos) << errors;
  engine::SqliteStore store(engine::openGameDatabase(data).database);
  EXPECT_EQ(store.getString("GamePersistentData"), R"({"empezado":true,"coins":77})");
  EXPECT_EQ(engine::DateTime::fromStoredText(store.getString("TiempoSalida")), leftAt);
}

struct ChangeUnderTheGame {
  const char* name;
  // False when this machine cannot make the change.
  std::function<bool(const test::TempFolder& data)> change;
  const char* told;  // what the log says beside "cannot be saved"
};

void PrintTo(const ChangeUnderTheGame& change, std::ostream* out) { *out << change.name; }

class StoreChangedUnderTheGame : public ::testing::TestWithParam<ChangeUnderTheGame> {};

std::vector<std::filesystem::path> storeFiles(const test::TempFolder& data) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(data.path()))
    if (entry.path().filename().string().starts_with(engine::kGameDatabaseFileName)) files.push_back(entry.path());
  return files;
}

// The store's files changed while the career is in play: the game plays on, says it cannot
// save when it next saves (the pause of a SIGTERM), and ends cleanly, closing the store
// whatever its files became.
TEST_P(StoreChangedUnderTheGame, IsToldAndTheRunEndsCleanly) {
  test::TempFolder data;
  const test::TempFolder logs;
  const engine::SystemClock clock;
  storeCareerLeftLongAgo(data.path(), clock.now() - engine::TimeSpan::fromParts(48, 0, 0));
  const pid_t game = startGame({"--headless", "--data-dir", data.path().string()}, (logs / "errors").string());
  ASSERT_GT(game, 0);
  const bool inPlay = reachedTheMenu(data.path());
  const bool changed = inPlay && GetParam().change(data);
  kill(game, SIGTERM);
  const int code = exitCodeOf(game);
  for (const auto& file : storeFiles(data)) test::setImmutable(file, false);
  ASSERT_TRUE(inPlay) << contentsOf(logs / "errors");
  if (!changed) GTEST_SKIP() << "this machine cannot make the change (immutable files need root)";
  const std::string errors = contentsOf(logs / "errors");
  EXPECT_EQ(code, 0) << errors;
  EXPECT_EQ(timesSaid(errors, "cannot be saved"), 1u) << errors;
  EXPECT_NE(errors.find(GetParam().told), std::string::npos) << errors;
}

INSTANTIATE_TEST_SUITE_P(Changes, StoreChangedUnderTheGame,
                         ::testing::Values(ChangeUnderTheGame{"MadeImmutable",
                                                              [](const test::TempFolder& data) {
                                                                for (const auto& file : storeFiles(data))
                                                                  if (!test::setImmutable(file, true)) return false;
                                                                return true;
                                                              },
                                                              "Operation not permitted"},
                                           ChangeUnderTheGame{"ReplacedByAFolder",
                                                              [](const test::TempFolder& data) {
                                                                std::filesystem::create_directory(data / "gone");
                                                                for (const auto& file : storeFiles(data))
                                                                  std::filesystem::rename(
                                                                      file, data / "gone" / file.filename());
                                                                return std::filesystem::create_directory(
                                                                    data / engine::kGameDatabaseFileName);
                                                              },
                                                              "no longer the file this run opened"}),
                         [](const ::testing::TestParamInfo<ChangeUnderTheGame>& info) {
                           return std::string(info.param.name);
                         });

TEST(GameBinary, OpensAWindowAndQuitsCleanly) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: the windowed run is covered under Xvfb";
  auto shot = std::filesystem::temp_directory_path() / "game_window.png";
  std::filesystem::remove(shot);
  const test::TempFolder data;
  EXPECT_EQ(runGame("--frames 5 --screenshot " + shot.string() + " --data-dir " + data.path().string()), 0);
  EXPECT_TRUE(std::filesystem::exists(shot));
}

namespace {

struct QuitPath {
  const char* name;
  int signal;  // 0: the script's quit
};

class QuitPaths : public ::testing::TestWithParam<QuitPath> {};

// The pause that every way out makes first saves the leaving time of this run, so the next
// start measures the real absence rather than one from an earlier save.
TEST_P(QuitPaths, StoreThisRunsLeavingTime) {
  test::TempFolder data;
  const engine::SystemClock clock;
  const engine::DateTime started = clock.now();
  storeCareerLeftLongAgo(data.path(), started - engine::TimeSpan::fromParts(48, 0, 0));
  std::vector<std::string> args{"--headless", "--data-dir", data.path().string()};
  if (!GetParam().signal) {
    data.write("quit.script", "wait 5\nquit\n");
    args.insert(args.end(), {"--script", (data / "quit.script").string()});
  }
  const pid_t game = startGame(args);
  ASSERT_GT(game, 0);
  if (GetParam().signal) {
    reachedTheMenu(data.path());
    kill(game, GetParam().signal);
  }
  EXPECT_EQ(exitCodeOf(game), 0);
  const auto left = storedLeavingTime(data.path());
  ASSERT_TRUE(left);
  EXPECT_GE(*left, started);
  EXPECT_LE(*left, clock.now());
}

INSTANTIATE_TEST_SUITE_P(HeadlessRuns, QuitPaths,
                         ::testing::Values(QuitPath{"ScriptQuit", 0}, QuitPath{"Sigterm", SIGTERM},
                                           QuitPath{"Sigint", SIGINT}),
                         [](const ::testing::TestParamInfo<QuitPath>& info) { return std::string(info.param.name); });

}  // namespace
