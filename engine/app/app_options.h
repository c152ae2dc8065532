#pragma once
// Command-line settings of the game binary.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace engine {

struct AppOptions {
  bool headless = false;
  std::string scriptPath;            // --script FILE: scripted input
  std::string dataDir;               // --data-dir DIR: where the store and logs live
  std::string dataRoot;              // --data-root DIR: the shipped tables
  double frameSeconds = 1.0 / 60.0;  // fixed frame time of headless runs
  int maxFrames = 0;                 // --frames N: stop after N frames (0: run until quit)
  std::string screenshotPath;        // --screenshot FILE: save the last frame (window only)
  bool help = false;                 // --help: print the options and the script commands
  std::optional<uint64_t> seed;      // --seed N: the random draws of a run to replay
};

// Parsed options, or the message that explains what was wrong.
std::variant<AppOptions, std::string> parseAppOptions(int argc, const char* const* argv);
const char* appUsage();

}  // namespace engine
