// The game binary's endings: however a run ends (its script, a signal, early in the splash), the
// career in the store gets this run's leaving time.
#include "tests/engine_app/game_binary.h"

using namespace game_binary;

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
  const std::string log = contentsOf(data / "log");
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

}  // namespace
