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

// The game running headless in the background, its output dropped or its log kept in a file.
pid_t startGame(const std::vector<std::string>& args, const std::string& errorsTo = "/dev/null") {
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
bool catches(pid_t pid, int signal) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("SigCgt:")) return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1;
  return false;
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

// For a child that must end by itself: should it hang, the alarm ends it (exit 142).
bool endsWithinAMinute() {
  alarm(60);
  return true;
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
  const std::string record = R"({"empezado":true,"coins":77,"name":")" + std::string(64 * 1024UL, 'n') + "\"}";
  storeCareerLeftLongAgo(data.path(), leftAt, record);
  data.write("play.script", "wait 5\npause\nresume\nwait 2\nquit\n");
  const auto [code, errors] = runGameIn(
      [] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{48 * 1024UL, 48 * 1024UL};  // room for the journal's index, not for a save
        return setrlimit(RLIMIT_FSIZE, &limit) == 0;
      },
      {"--headless", "--script", (data / "play.script").string(), "--data-dir", data.path().string()});
  EXPECT_EQ(code, 0) << errors;
  EXPECT_EQ(timesSaid(errors, "cannot be saved"), 1u) << errors;
  engine::SqliteStore store(engine::openGameDatabase(data.path()).database);
  EXPECT_EQ(store.getString("GamePersistentData"), record);
  EXPECT_EQ(engine::DateTime::fromStoredText(store.getString("TiempoSalida")), leftAt);
}

// Something other than a file where the game writes its analytic events is refused with a
// log line, and the game plays and saves as ever (a pipe there once hung it at start).
TEST(GameBinary, AnalyticsThatCannotBeAFileAreRefusedAndPlayGoesOn) {
  for (test::SpecialFile kind : test::kSpecialFiles) {
    test::TempFolder data;
    const engine::SystemClock clock;
    const engine::DateTime started = clock.now();
    storeCareerLeftLongAgo(data.path(), started - engine::TimeSpan::fromParts(48, 0, 0));
    ASSERT_TRUE(test::placeSpecialFile(data / "analytics.jsonl", kind));
    data.write("quit.script", "wait 5\nquit\n");
    const auto [code, errors] = runGameIn(endsWithinAMinute, {"--headless", "--script", (data / "quit.script").string(),
                                                              "--data-dir", data.path().string()});
    EXPECT_EQ(code, 0) << test::nameOf(kind) << "\n" << errors;
    EXPECT_NE(errors.find("analytics: " + (data / "analytics.jsonl").string() + " is "), std::string::npos) << errors;
    const auto left = storedLeavingTime(data.path());
    ASSERT_TRUE(left) << test::nameOf(kind);
    EXPECT_GE(*left, started) << test::nameOf(kind);
  }
}

// A store that is no file stops the game before anything is opened on it, and says why.
TEST(GameBinary, AStoreThatCannotBeAFileIsRefusedWithAClearMessage) {
  for (test::SpecialFile kind : test::kSpecialFiles) {
    test::TempFolder data;
    ASSERT_TRUE(test::placeSpecialFile(data / "store.sqlite", kind));
    const auto [code, errors] =
        runGameIn(endsWithinAMinute, {"--headless", "--frames", "5", "--data-dir", data.path().string()});
    EXPECT_EQ(code, 1) << test::nameOf(kind) << "\n" << errors;
    EXPECT_NE(errors.find("The store " + (data / "store.sqlite").string() + " is "), std::string::npos) << errors;
    EXPECT_NE(errors.find("Move it out of the data folder"), std::string::npos) << errors;
  }
}

// A screenshot asked for where no file can be written is refused at once, and the run says so.
TEST(GameBinary, AScreenshotThatCannotBeAFileIsRefused) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: the windowed run is covered under Xvfb";
  for (test::SpecialFile kind : test::kSpecialFiles) {
    test::TempFolder data;
    ASSERT_TRUE(test::placeSpecialFile(data / "shot.png", kind));
    const auto [code, errors] =
        runGameIn(endsWithinAMinute,
                  {"--frames", "5", "--screenshot", (data / "shot.png").string(), "--data-dir", data.path().string()});
    EXPECT_EQ(code, 1) << test::nameOf(kind) << "\n" << errors;
    EXPECT_NE(errors.find("screenshot: " + (data / "shot.png").string() + " is "), std::string::npos) << errors;
  }
}

namespace {

struct LostLog {
  const char* name;
  bool (*standardErrorBecomes)();  // in the child, before the game starts
};

class WhereTheLogGoes : public ::testing::TestWithParam<LostLog> {};

// Standard error read by nobody, or not there at all: the game plays its script, saves and
// ends as ever (a closed pipe once ended it with SIGPIPE at its next log line), and no log
// line lands in a file of the data folder.
TEST_P(WhereTheLogGoes, NeitherEndsTheRunNorLandsInTheGamesFiles) {
  test::TempFolder data;
  const engine::SystemClock clock;
  const engine::DateTime started = clock.now();
  storeCareerLeftLongAgo(data.path(), started - engine::TimeSpan::fromParts(48, 0, 0));
  data.write("play.script", "wait 5\npause\nresume\nwait 1\nquit\n");
  const auto [code, errors] =
      runGameIn([] { return endsWithinAMinute() && GetParam().standardErrorBecomes(); },
                {"--headless", "--script", (data / "play.script").string(), "--data-dir", data.path().string()});
  EXPECT_EQ(code, 0) << errors;
  const auto left = storedLeavingTime(data.path());
  ASSERT_TRUE(left);
  EXPECT_GE(*left, started);
  std::ifstream events(data / "analytics.jsonl");
  int lines = 0;
  for (std::string line; std::getline(events, line); ++lines) EXPECT_TRUE(line.starts_with("{\"time\":")) << line;
  EXPECT_GT(lines, 0);
}

INSTANTIATE_TEST_SUITE_P(HeadlessRuns, WhereTheLogGoes,
                         ::testing::Values(LostLog{"IntoAClosedPipe",
                                                   [] {
                                                     // As `2>&1 | head -5` leaves it once head has ended.
                                                     int ends[2];
                                                     if (pipe(ends) != 0) return false;
                                                     close(ends[0]);
                                                     return dup2(ends[1], 1) == 1 && dup2(ends[1], 2) == 2 &&
                                                            close(ends[1]) == 0;
                                                   }},
                                           LostLog{"Closed", [] { return close(1) == 0 && close(2) == 0; }}),
                         [](const ::testing::TestParamInfo<LostLog>& info) { return std::string(info.param.name); });

}  // namespace

TEST(GameBinary, HelpPrintsTheOptionsAndTheScriptCommands) {
  FILE* out = popen(("\"" + std::string(GAME_BINARY) + "\" --help 2>/dev/null").c_str(), "r");
  ASSERT_TRUE(out);
  std::string help;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, out)) > 0;) help.append(buffer, n);
  const int status = pclose(out);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  for (const char* shown : {"--headless", "--script FILE", "--data-dir DIR", "--data-root DIR", "--frames N",
                            "--screenshot FILE", "wait SECONDS", "frames N", "tap X Y", "tap @NAME",
                            "swipe X1 Y1 X2 Y2 SECONDS", "key NAME", "pause, resume, quit"})
    EXPECT_NE(help.find(shown), std::string::npos) << shown << " is missing from\n" << help;
}

// A headless run draws no pixels, so it cannot save a frame: it says so before it starts.
TEST(GameBinary, AHeadlessScreenshotIsRefusedWithAClearMessage) {
  const test::TempFolder data;
  const auto [code, errors] =
      runGameIn(endsWithinAMinute, {"--headless", "--frames", "5", "--screenshot", (data / "shot.png").string(),
                                    "--data-dir", data.path().string()});
  EXPECT_EQ(code, 2);
  EXPECT_NE(errors.find("--screenshot needs a window"), std::string::npos) << errors;
  EXPECT_FALSE(std::filesystem::exists(data / "shot.png"));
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
  const test::TempFolder scripts;
  scripts.write("full_disk.script", "wait 5\npause\nresume\nwait 2\nquit\n");
  const std::string script = (scripts / "full_disk.script").string();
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
                                           QuitPath{"Sigint", SIGINT}, QuitPath{"Sighup", SIGHUP}),
                         [](const ::testing::TestParamInfo<QuitPath>& info) { return std::string(info.param.name); });

struct EarlyEnd {
  const char* name;
  const char* script;  // nothing: the signal ends the run
  int signal;
};

class EarlyEnds : public ::testing::TestWithParam<EarlyEnd> {};

// A run that ends in the splash, before the game manager exists, still stores its leaving
// time in the career that the store holds.
TEST_P(EarlyEnds, StoreThisRunsLeavingTime) {
  test::TempFolder data;
  const engine::SystemClock clock;
  const engine::DateTime started = clock.now();
  storeCareerLeftLongAgo(data.path(), started - engine::TimeSpan::fromParts(48, 0, 0));
  std::vector<std::string> args{"--headless", "--data-dir", data.path().string()};
  if (GetParam().script) {
    data.write("early.script", GetParam().script);
    args.insert(args.end(), {"--script", (data / "early.script").string()});
  }
  const pid_t game = startGame(args, (data / "log").string());
  ASSERT_GT(game, 0);
  if (GetParam().signal) {
    for (int wait = 0; wait < 10000 && !catches(game, GetParam().signal); ++wait)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    kill(game, GetParam().signal);
  }
  EXPECT_EQ(exitCodeOf(game), 0);
  std::ifstream logFile(data / "log");
  const std::string log(std::istreambuf_iterator<char>(logFile), {});
  const size_t quitAfter = log.find("quit after ");
  ASSERT_NE(quitAfter, std::string::npos) << log;
  EXPECT_LT(std::stoi(log.substr(quitAfter + 11)), 120) << "the run ended after the splash's two seconds";
  const auto left = storedLeavingTime(data.path());
  ASSERT_TRUE(left);
  EXPECT_GE(*left, started);
  EXPECT_LE(*left, clock.now());
}

INSTANTIATE_TEST_SUITE_P(InTheSplash, EarlyEnds,
                         ::testing::Values(EarlyEnd{"ScriptQuit", "quit\n", 0}, EarlyEnd{"ScriptPause", "pause\n", 0},
                                           EarlyEnd{"Sigterm", nullptr, SIGTERM}, EarlyEnd{"Sighup", nullptr, SIGHUP}),
                         [](const ::testing::TestParamInfo<EarlyEnd>& info) { return std::string(info.param.name); });

struct SharedStore {
  const char* name;
  bool (*link)(const std::filesystem::path& target, const std::filesystem::path& link);
};

class SharedStores : public ::testing::TestWithParam<SharedStore> {};

// Two data folders whose stores are one file are one store: while a game plays in the one,
// a game in the other is refused before it opens the store (and so before it starts a second
// journal beside that file), and the first plays on.
TEST_P(SharedStores, LetOneCopyOfTheGameRun) {
  test::TempFolder first, second;
  storeCareerLeftLongAgo(first.path(), engine::SystemClock().now());
  ASSERT_TRUE(GetParam().link(first / "store.sqlite", second / "store.sqlite"));
  const pid_t playing = startGame({"--headless", "--data-dir", first.path().string()});
  ASSERT_GT(playing, 0);
  // The analytic events are opened once the store is.
  for (int wait = 0; wait < 1000 && !std::filesystem::exists(first / "analytics.jsonl"); ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  const auto [code, errors] =
      runGameIn(endsWithinAMinute, {"--headless", "--frames", "5", "--data-dir", second.path().string()});
  kill(playing, SIGTERM);
  EXPECT_EQ(exitCodeOf(playing), 0);
  EXPECT_EQ(code, 1) << errors;
  EXPECT_NE(errors.find("Another copy of the game is already running with the store"), std::string::npos) << errors;
  EXPECT_FALSE(std::filesystem::exists(second / "store.sqlite-wal"));
}

INSTANTIATE_TEST_SUITE_P(
    Links, SharedStores,
    ::testing::Values(SharedStore{"Symbolic",
                                  [](const std::filesystem::path& target, const std::filesystem::path& link) {
                                    return symlink(target.c_str(), link.c_str()) == 0;
                                  }},
                      SharedStore{"Hard",
                                  [](const std::filesystem::path& target, const std::filesystem::path& link) {
                                    return ::link(target.c_str(), link.c_str()) == 0;
                                  }}),
    [](const ::testing::TestParamInfo<SharedStore>& info) { return std::string(info.param.name); });

}  // namespace
