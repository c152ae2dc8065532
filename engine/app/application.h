#pragma once
// The main loop: one world, a window or a headless clock, optional scripted input.
#include <functional>

#include "engine/app/app_options.h"

namespace engine {

class World;

class Application {
 public:
  explicit Application(AppOptions options) : options_(std::move(options)) {}

  // `setup` fills the build list and the templates; then scene 0 opens and frames run until
  // the game quits, the window closes, the script ends (headless) or --frames is reached.
  // Returns the process exit code: 0, 1 when no window can be opened or the screenshot
  // cannot be saved, 2 for a bad script.
  int run(const std::function<void(World&)>& setup);

 private:
  AppOptions options_;
};

}  // namespace engine
