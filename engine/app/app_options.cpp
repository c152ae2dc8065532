#include "engine/app/app_options.h"

#include <string_view>

namespace engine {

const char* appUsage() {
  return "usage: football_career [--headless] [--script FILE] [--data-dir DIR] [--data-root DIR]\n"
         "                       [--frames N] [--screenshot FILE.png]\n";
}

std::variant<AppOptions, std::string> parseAppOptions(int argc, const char* const* argv) {
  AppOptions o;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    auto value = [&](std::string& out) -> bool {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return !out.empty();
    };
    std::string number;
    if (a == "--headless") o.headless = true;
    else if (a == "--script") { if (!value(o.scriptPath)) return "--script needs a file"; }
    else if (a == "--data-dir") { if (!value(o.dataDir)) return "--data-dir needs a folder"; }
    else if (a == "--data-root") { if (!value(o.dataRoot)) return "--data-root needs a folder"; }
    else if (a == "--screenshot") { if (!value(o.screenshotPath)) return "--screenshot needs a file"; }
    else if (a == "--frames") {
      if (!value(number)) return "--frames needs a count";
      try {
        o.maxFrames = std::stoi(number);
      } catch (...) {
        return "--frames needs a count, not '" + number + "'";
      }
      if (o.maxFrames < 0) return "--frames needs a count of 0 or more";
    } else {
      return "unknown argument '" + std::string(a) + "'";
    }
  }
  return o;
}

}  // namespace engine
