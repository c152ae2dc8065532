// The game binary and its files: a damaged, full, special, shared or replaced store, and the files it
// writes beside it (analytic events, a screenshot, its log), none of which may end a run badly.
#include "tests/engine_app/game_binary.h"

using namespace game_binary;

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

namespace {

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
}  // namespace

namespace {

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
