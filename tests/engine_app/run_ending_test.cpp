// Every way a desktop run ends pauses the application first, as a phone does, then quits.
#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/app/run_ending.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace engine;

// Journals the application events it gets; on its third frame it does what the case asks.
class Journal : public Behaviour {
 public:
  // Borrowed from the test, which must set it before the first pause or quit, since both handlers
  // use it without a null check. The vector also has to outlive the world that holds this
  // component.
  std::vector<std::string>* seen = nullptr;
  std::function<void()> onThirdFrame;
  void onFrame() override {
    // The count is raised before the comparison, so the action runs once, on the frame that makes
    // it 3. Cases that end by script or frame limit pass nullptr, which leaves the function empty
    // and is skipped here.
    if (++frames_ == 3 && onThirdFrame) onThirdFrame();
  }
  void onPause(bool paused) override { seen->push_back(paused ? "pause" : "resume"); }
  void onQuit() override { seen->push_back("quit"); }

 private:
  int frames_ = 0;
};

struct EndingCase {
  const char* name;
  bool window;
  const char* script;         // nothing for a run without one
  int maxFrames;              // 0: until something ends it
  std::function<void()> act;  // on the third frame
  std::vector<std::string> expected;
};

class RunEnding : public ::testing::TestWithParam<EndingCase> {};

TEST_P(RunEnding, PausesBeforeItQuits) {
  const EndingCase& c = GetParam();
  if (c.window && !std::getenv("DISPLAY")) GTEST_SKIP() << "no display: the windowed run is covered under Xvfb";
  test::TempFolder folder;
  AppOptions options;
  options.headless = !c.window;
  options.dataDir = folder.path().string();
  options.maxFrames = c.maxFrames;
  // A null script leaves scriptPath at its default, so the run is ended by the frame limit or by
  // the case's action instead.
  if (c.script) {
    folder.write("run.script", c.script);
    options.scriptPath = (folder / "run.script").string();
  }
  std::vector<std::string> seen;
  // The journal is added in the callback because the world belongs to the run. Capturing by
  // reference works since `seen` and `c` both outlive the call to run.
  const int code = Application(options).run([&](World&) {
    Journal& journal = GameObject::create("journal").addComponent<Journal>();
    journal.seen = &seen;
    journal.onThirdFrame = c.act;
  });
  EXPECT_EQ(code, 0);
  // Comparing the whole list catches a wrong order, a missing pause and a repeated pause or quit
  // alike.
  EXPECT_EQ(seen, c.expected);
}

const std::vector<std::string> kPausedThenQuit{"pause", "quit"};

// With maxFrames at 0, only the script, signal or window event ends the run, so a new case whose
// ending goes unnoticed would hang rather than fail. The first field becomes part of the test's
// name and must be unique and a valid identifier.
INSTANTIATE_TEST_SUITE_P(
    WaysOut, RunEnding,
    ::testing::Values(
        EndingCase{"ScriptQuit", false, "frames 5\nquit\nframes 100\n", 0, nullptr, kPausedThenQuit},
        EndingCase{"ScriptEnd", false, "frames 5\n", 0, nullptr, kPausedThenQuit},
        EndingCase{"FrameLimit", false, nullptr, 5, nullptr, kPausedThenQuit},
        EndingCase{"Sigterm", false, nullptr, 0, [] { std::raise(SIGTERM); }, kPausedThenQuit},
        EndingCase{"Sigint", false, nullptr, 0, [] { std::raise(SIGINT); }, kPausedThenQuit},
        EndingCase{"Sighup", false, nullptr, 0, [] { std::raise(SIGHUP); }, kPausedThenQuit},
        // Already paused: the quit follows without a second pause.
        EndingCase{"QuitWhilePaused", false, "frames 5\npause\nquit\n", 0, nullptr, kPausedThenQuit},
        EndingCase{"ResumedThenQuit", false, "pause\nresume\nquit\n", 0, nullptr, {"pause", "resume", "pause", "quit"}},
        EndingCase{"WindowClosed", true, nullptr, 0,
                   [] {
                     SDL_Event close{};
                     close.type = SDL_QUIT;
                     // SDL copies the event into its queue, so the local may go out of scope
                     // before the loop reads it.
                     SDL_PushEvent(&close);
                   },
                   kPausedThenQuit},
        EndingCase{"SigtermWithAWindow", true, nullptr, 0, [] { std::raise(SIGTERM); }, kPausedThenQuit}),
    [](const ::testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

TEST(RunEnding, EndingTwiceDoesNothingMore) {
  World world;
  std::vector<std::string> seen;
  // No frame is stepped here: the journal's entries come straight from endRun.
  GameObject::create("journal").addComponent<Journal>().seen = &seen;
  endRun(world);
  endRun(world);
  EXPECT_EQ(seen, kPausedThenQuit);
  EXPECT_TRUE(world.quitRequested());
}

TEST(RunEnding, TheSignalHandlersAreOursOnlyWhileTheyLive) {
  struct sigaction before {};
  // A null new action only reads the current handler, for the comparison at the end.
  sigaction(SIGTERM, nullptr, &before);
  {
    // The inner block sets the handlers' lifetime. The raise must stay inside it, because
    // SIGTERM's default action would end the test process.
    StopSignals signals;
    std::raise(SIGTERM);
    EXPECT_EQ(StopSignals::received(), SIGTERM);
  }
  struct sigaction after {};
  sigaction(SIGTERM, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);
}

// Started under nohup, the run is meant to outlive its terminal.
TEST(RunEnding, AHangUpTheStarterIgnoresStaysIgnored) {
  struct sigaction ignore {
  }, before{};
  // Ignoring has to be in place before StopSignals is built, as that is the state it must respect.
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGHUP, &ignore, &before);
  {
    StopSignals signals;
    std::raise(SIGHUP);
    // Zero means that no stop signal has arrived.
    EXPECT_EQ(StopSignals::received(), 0);
  }
  // Signal handling is shared by the whole process, so the earlier action is put back for the
  // tests that follow.
  sigaction(SIGHUP, &before, nullptr);
}

}  // namespace
