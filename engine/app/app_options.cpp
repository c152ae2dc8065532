/*
 * Reads the arguments once from left to right and returns either the settings or the message for
 * the first mistake found. Options with a value share one helper that takes the following
 * argument. A clash between options is checked after the loop, so their order does not matter.
 */
#include "engine/app/app_options.h"

#include <string_view>

#include "engine/base/whole_number.h"
#include "engine/text/printable.h"

namespace engine {

const char* appUsage() {
  return "usage: football_career [--headless] [--script FILE] [--data-dir DIR] [--data-root DIR]\n"
         "                       [--frames N] [--screenshot FILE.png] [--seed N]\n";
}

std::variant<AppOptions, std::string> parseAppOptions(int argc, const char* const* argv) {
  AppOptions o;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    // Moves i onto the value, so the loop does not read it as an option: for --frames at 1 and 10
    // at 2, the next turn starts at 3. A missing or empty value gives false.
    auto value = [&](std::string& out) -> bool {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return !out.empty();
    };
    std::string number;
    if (a == "--help") {
      o.help = true;
      // Later arguments are not looked at, but a mistake before --help is still reported.
      return o;
    } else if (a == "--headless")
      o.headless = true;
    else if (a == "--script") {
      if (!value(o.scriptPath)) return "--script needs a file";
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return "--data-dir needs a folder";
    } else if (a == "--data-root") {
      if (!value(o.dataRoot)) return "--data-root needs a folder";
    } else if (a == "--screenshot") {
      if (!value(o.screenshotPath)) return "--screenshot needs a file";
    } else if (a == "--frames") {
      if (!value(number)) return "--frames needs a count";
      const std::optional<int> frames = wholeNumber<int>(number);
      if (!frames || *frames < 0)
        return "--frames needs a whole count from 0 to 2147483647, not '" + printable(number) + "'";
      o.maxFrames = *frames;
    } else if (a == "--seed") {
      // Tests the optional and not the number in it, so a seed of 0 is accepted.
      if (!value(number) || !(o.seed = wholeNumber<uint64_t>(number)))
        return "--seed needs a whole number from 0 to 18446744073709551615, not '" + printable(number) + "'";
    } else {
      return "unknown argument '" + printable(a) + "'";
    }
  }
  if (o.headless && !o.screenshotPath.empty()) return "--screenshot needs a window: a headless run draws no pixels";
  return o;
}

}  // namespace engine
