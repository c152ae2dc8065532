// Runs the game binary itself: headless with a script, its options, and in a real window when a display
// exists.
#include "tests/engine_app/game_binary.h"

using namespace game_binary;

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

TEST(GameBinary, OpensAWindowAndQuitsCleanly) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: the windowed run is covered under Xvfb";
  const test::TempFolder data;
  const std::filesystem::path shot = data / "game_window.png";
  EXPECT_EQ(runGame("--frames 5 --screenshot " + shot.string() + " --data-dir " + data.path().string()), 0);
  EXPECT_TRUE(std::filesystem::exists(shot));
}
