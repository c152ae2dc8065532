/*
 * Turns script text into commands and plays them frame by frame against a world, checking both the
 * result and the line that each error names. Parsing yields either a command list or one error; a
 * ScriptPlayer then takes the list, and its beforeFrame runs ahead of every world step until it
 * returns false. Mistakes that only show during play, such as a tap on a missing object, are read
 * from the player afterwards. The command line parser is checked the same way, as options or an
 * error text.
 */
#include <gtest/gtest.h>

#include "engine/app/app_options.h"
#include "engine/app/script.h"
#include "engine/scene/world.h"

using namespace engine;

TEST(Script, BadLinesReportTheirNumber) {
  struct Case {
    const char* text;
    int line;
  } cases[] = {
      {"wait 1\nfly 3\n", 2},     {"wait\n", 1},       {"wait -1\n", 1},  {"# comment\n\ntap 10\n", 3}, {"tap @\n", 1},
      {"swipe 0 0 10 10 0\n", 1}, {"key Banana\n", 1}, {"quit now\n", 1}, {"frames 2 3\n", 1},
  };
  for (auto& c : cases) {
    auto parsed = parseScript(c.text);
    ASSERT_TRUE(std::holds_alternative<ScriptError>(parsed)) << c.text;
    EXPECT_EQ(std::get<ScriptError>(parsed).line, c.line) << c.text;
  }
  auto good =
      parseScript("wait 0.5 # half a second\ntap 1 2\ntap @Button\nswipe 0 0 5 5 0.1\nkey A\npause\nresume\nquit\n");
  ASSERT_TRUE(std::holds_alternative<std::vector<ScriptCommand>>(good));
  // One command for each of the eight lines; the trailing comment after the wait adds none.
  EXPECT_EQ(std::get<std::vector<ScriptCommand>>(good).size(), 8u);
}

// Numbers the frame loop or a float position cannot hold are refused with their line.
TEST(Script, NumbersOutOfRangeAreRejectedWithTheirLine) {
  // Several sit just past a limit: 2147483648 is one more than an int holds, 86401 one over the
  // longest wait and 100001 one over the largest coordinate. 1e39 fits a double but not a float.
  for (const char* bad :
       {"frames 2147483648", "frames 1e10", "frames 2.5", "frames -1", "frames 12abc", "wait inf", "wait nan",
        "wait 1e300", "wait 86401", "wait -0.5", "wait 5s", "tap inf 3", "tap 1e39 0", "tap 100001 0", "tap nan nan",
        "swipe 0 0 1e300 0 0.1", "swipe 0 0 5 5 inf", "swipe 0 0 5 5 1e9", "swipe 0 0 5 5 0.1 7"}) {
    auto parsed = parseScript(std::string("wait 0\n") + bad + "\n");
    ASSERT_TRUE(std::holds_alternative<ScriptError>(parsed)) << bad;
    EXPECT_EQ(std::get<ScriptError>(parsed).line, 2) << bad;
  }
  // The largest accepted values, next to the refused ones above: the limits themselves are
  // allowed, and coordinates may be negative.
  auto edges = parseScript("frames 2147483647\nwait 86400\ntap -5 100000\nswipe 0 0 -100000 3 86400\n");
  ASSERT_TRUE(std::holds_alternative<std::vector<ScriptCommand>>(edges));
  EXPECT_EQ(std::get<std::vector<ScriptCommand>>(edges)[0].frames, 2147483647);
}

// A control byte in a bad line would reach the terminal as it stands.
TEST(Script, ErrorsShowControlBytesEscaped) {
  auto parsed = parseScript("jump\x1b[2J\r\n");
  ASSERT_TRUE(std::holds_alternative<ScriptError>(parsed));
  const std::string& message = std::get<ScriptError>(parsed).message;
  // The carriage return is shown as \x0d too, so it counts as part of the bad line and not of the
  // line ending.
  EXPECT_NE(message.find("jump\\x1b[2J\\x0d"), std::string::npos) << message;
  EXPECT_EQ(message.find('\x1b'), std::string::npos);

  World world;
  // This name parses despite its control byte, so the error arises only in play and the player's
  // own message needs the same escaping.
  ScriptPlayer player(std::get<std::vector<ScriptCommand>>(parseScript("tap @Bell\x07\n")));
  // An empty result tells the player that no object has that name.
  player.setLocator([](const std::string&) { return std::nullopt; });
  while (player.beforeFrame(world, 0.02f)) world.step(0.02f);
  ASSERT_TRUE(player.error());
  EXPECT_NE(player.error()->message.find("Bell\\x07"), std::string::npos) << player.error()->message;
}

namespace {
// Journals the touches it sees each frame.
class TouchLog : public Behaviour {
 public:
  std::vector<std::string> seen;
  void onFrame() override {
    Input& in = world().input();
    // Each entry is the phase number, an @ and the x position cut to a whole number, so "3@100" is
    // a touch ending at x 100.
    for (const Touch& t : in.touches())
      seen.push_back(std::to_string(static_cast<int>(t.phase)) + "@" + std::to_string(static_cast<int>(t.position.x)));
  }
};
}  // namespace

TEST(Script, PlayerFeedsTapsSwipesAndWaits) {
  World world;
  TouchLog& log = GameObject::create("log").addComponent<TouchLog>();
  auto commands = std::get<std::vector<ScriptCommand>>(parseScript("tap 5 5\nwait 0.05\nswipe 0 0 100 0 0.05\nquit\n"));
  ScriptPlayer player(commands);
  int frames = 0;
  // beforeFrame goes first so that the step sees the touches it feeds. The cap of 100 frames stops
  // a script that never finishes from hanging the test.
  while (player.beforeFrame(world, 0.025f) && frames < 100) {
    world.step(0.025f);
    ++frames;
  }
  EXPECT_TRUE(world.quitRequested());
  // Began at 5, ended at 5; then a swipe that begins at 0, moves and ends at 100.
  ASSERT_GE(log.seen.size(), 5u);
  EXPECT_EQ(log.seen[0], "0@5");
  EXPECT_EQ(log.seen[1], "3@5");
  // Only the last entry of the swipe is pinned, as the number of moves in between depends on the
  // frame time.
  EXPECT_EQ(log.seen.back(), "3@100");
}

TEST(Script, TapOnAMissingObjectStopsWithItsLine) {
  World world;
  auto commands = std::get<std::vector<ScriptCommand>>(parseScript("wait 0\ntap @Missing\n"));
  ScriptPlayer player(commands);
  player.setLocator([](const std::string&) { return std::nullopt; });
  while (player.beforeFrame(world, 0.02f)) world.step(0.02f);
  ASSERT_TRUE(player.error());
  // A command keeps its line number after parsing, so an error in play can still point into the
  // script.
  EXPECT_EQ(player.error()->line, 2);
}

TEST(AppOptions, ParsesAndRejects) {
  const char* good[] = {"game", "--headless", "--frames", "3", "--data-dir", "/tmp/x"};
  auto o = parseAppOptions(6, good);
  ASSERT_TRUE(std::holds_alternative<AppOptions>(o));
  EXPECT_TRUE(std::get<AppOptions>(o).headless);
  EXPECT_EQ(std::get<AppOptions>(o).maxFrames, 3);
  // The whole argument must be a number: "12abc" and "4 " fail on what follows the digits, and
  // 2147483648 is too large for an int.
  for (const char* count : {"many", "12abc", "2147483648", "-3", "1e3", "4 "}) {
    const char* bad[] = {"game", "--frames", count};
    EXPECT_TRUE(std::holds_alternative<std::string>(parseAppOptions(3, bad))) << count;
  }
  const char* missing[] = {"game", "--script"};
  EXPECT_TRUE(std::holds_alternative<std::string>(parseAppOptions(2, missing)));
}
