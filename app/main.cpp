// The game binary.
#include <iostream>

#include "engine/app/app_help.h"
#include "engine/app/application.h"
#include "scenes/build_list.h"

// Parses the command line, answers a bad one with exit code 2 and a help request with 0, and
// otherwise runs the application, whose result becomes the exit code.
int main(int argc, char** argv) {
  auto parsed = engine::parseAppOptions(argc, argv);
  if (auto* error = std::get_if<std::string>(&parsed)) {
    std::cerr << *error << "\n" << engine::appUsage();
    return 2;
  }
  auto options = std::get<engine::AppOptions>(parsed);
  if (options.help) {
    std::cout << engine::appHelp();
    return 0;
  }
  if (options.dataRoot.empty()) options.dataRoot = GAME_DATA_ROOT;
  return engine::Application(options).run(scenes::registerAll);
}
