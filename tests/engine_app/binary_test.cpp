// Runs the game binary itself: headless with a script, and in a real window when a display exists.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

int runGame(const std::string& args) {
  std::string cmd = std::string("\"") + GAME_BINARY + "\" " + args + " >/dev/null 2>&1";
  int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string writeScript(const std::string& name, const std::string& text) {
  auto path = std::filesystem::temp_directory_path() / name;
  std::ofstream(path) << text;
  return path.string();
}

}  // namespace

TEST(GameBinary, HeadlessScriptRunsAndQuits) {
  auto script = writeScript("game_quit.script", "wait 0.2\ntap 100 100\nquit\n");
  auto data = std::filesystem::temp_directory_path() / "game_binary_data";
  EXPECT_EQ(runGame("--headless --script " + script + " --data-dir " + data.string()), 0);
}

TEST(GameBinary, BadScriptLineExitsWithTwo) {
  auto script = writeScript("game_bad.script", "wait 0.1\njump\n");
  EXPECT_EQ(runGame("--headless --script " + script), 2);
  EXPECT_EQ(runGame("--no-such-flag"), 2);
}

TEST(GameBinary, OpensAWindowAndQuitsCleanly) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: the windowed run is covered under Xvfb";
  auto shot = std::filesystem::temp_directory_path() / "game_window.png";
  std::filesystem::remove(shot);
  auto data = std::filesystem::temp_directory_path() / "game_window_data";
  EXPECT_EQ(runGame("--frames 5 --screenshot " + shot.string() + " --data-dir " + data.string()), 0);
  EXPECT_TRUE(std::filesystem::exists(shot));
}
