// Runs the game binary itself: headless with a script, and in a real window when a display exists.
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
#include "tests/support/special_files.h"
#include "tests/support/temp_folder.h"

extern char** environ;

namespace {

int runGame(const std::string& args, const std::string& wrapper = "") {
  std::string cmd = wrapper + " \"" + GAME_BINARY + "\" " + args + " >/dev/null 2>&1";
  int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The game running headless in the background, its output dropped.
pid_t startGame(const std::vector<std::string>& args) {
  std::vector<char*> argv{const_cast<char*>(GAME_BINARY)};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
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

// The game (`binary`) run in a child that `prepare` sets up first (a user, a limit): its exit
// code and what it wrote to standard error.
std::pair<int, std::string> runGameIn(const std::function<bool()>& prepare, const std::vector<std::string>& args,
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

// A store as a player's machine holds it: consent given, a career started, left long ago.
void storeCareerLeftLongAgo(const std::filesystem::path& folder, engine::DateTime leftAt,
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

std::optional<engine::DateTime> storedLeavingTime(const std::filesystem::path& folder) {
  engine::SqliteStore store(engine::openGameDatabase(folder).database);
  return engine::DateTime::fromStoredText(store.getString("TiempoSalida"));
}

}  // namespace

TEST(GameBinary, HeadlessScriptRunsAndQuits) {
  const test::TempFolder data;  // its own: a second copy of the game is refused a folder in use
  data.write("quit.script", "wait 0.2\ntap 100 100\nquit\n");
  EXPECT_EQ(runGame("--headless --script " + (data / "quit.script").string() + " --data-dir " + data.path().string()),
            0);
}

TEST(GameBinary, BadScriptLineExitsWithTwo) {
  const test::TempFolder folder;
  folder.write("bad.script", "wait 0.1\njump\n");
  EXPECT_EQ(runGame("--headless --script " + (folder / "bad.script").string()), 2);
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
  const GameCopyForAnyone game;
  if (!game.unreachable.empty()) GTEST_SKIP() << game.unreachable;
  test::TempFolder data;
  data.write("store.sqlite", std::string(8192, 'x'));
  chmod((data / "store.sqlite").c_str(), 0644);
  chmod(data.path().c_str(), 0555);
  const auto [code, errors] = runGameIn(
      test::becomeAnOrdinaryUser,
      {"--headless", "--frames", "5", "--data-dir", data.path().string(), "--data-root", game.dataRoot.string()},
      game.binary.string());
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
  size_t told = 0;
  for (size_t at = errors.find("cannot be saved"); at != std::string::npos; at = errors.find("cannot be saved", at + 1))
    ++told;
  EXPECT_EQ(told, 1u) << errors;
  engine::SqliteStore store(engine::openGameDatabase(data.path()).database);
  EXPECT_EQ(store.getString("GamePersistentData"), record);
  EXPECT_EQ(engine::DateTime::fromStoredText(store.getString("TiempoSalida")), leftAt);
}

TEST(GameBinary, OpensAWindowAndQuitsCleanly) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: the windowed run is covered under Xvfb";
  const test::TempFolder data;
  const std::filesystem::path shot = data / "game_window.png";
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
    // Once the main menu is open (its analytic event is written), the career is in play.
    const auto reachedTheMenu = [&] {
      std::ifstream events(data / "analytics.jsonl");
      return std::string(std::istreambuf_iterator<char>(events), {}).find("Menu Principal") != std::string::npos;
    };
    for (int wait = 0; wait < 600 && !reachedTheMenu(); ++wait)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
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
