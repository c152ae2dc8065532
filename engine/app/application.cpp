#include "engine/app/application.h"

#include <fcntl.h>

#include <cerrno>
#include <csignal>
#include <iostream>
#include <optional>

#include "engine/app/display.h"
#include "engine/app/run_ending.h"
#include "engine/app/script.h"
#include "engine/app/start_seed.h"
#include "engine/base/file_reading.h"
#include "engine/base/log.h"
#include "engine/services/services.h"
#include "engine/text/printable.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

// Far beyond any real script.
constexpr size_t kMaxScriptBytes = size_t{1024} * 1024;

// Whatever became of standard error, writing the log must not harm the run. A line written
// into a pipe that nobody reads any more (`2>&1 | head`) fails instead of the signal ending
// the run before it saves. A standard stream the game was started without is opened on
// /dev/null: otherwise the next file the game opens takes its number, and log lines would
// be written into that file.
void keepTheLogHarmless() {
  std::signal(SIGPIPE, SIG_IGN);
  for (int fd = 0; fd <= 2; ++fd)
    if (fcntl(fd, F_GETFD) < 0 && errno == EBADF) open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
}

}  // namespace

int Application::run(const std::function<void(World&)>& setup) {
  keepTheLogHarmless();
  std::optional<ScriptPlayer> script;
  const std::string scriptName = printable(options_.scriptPath);
  if (!options_.scriptPath.empty()) {
    auto read = readWholeFile(options_.scriptPath, kMaxScriptBytes);
    if (auto* error = std::get_if<FileReadError>(&read)) {
      std::cerr << "the script " << printable(error->message) << "\n";
      return 2;
    }
    auto parsed = parseScript(std::get<std::string>(read));
    if (auto* e = std::get_if<ScriptError>(&parsed)) {
      std::cerr << scriptName << ":" << e->line << ": " << e->message << "\n";
      return 2;
    }
    script.emplace(std::get<std::vector<ScriptCommand>>(std::move(parsed)));
  }
  StopSignals stopSignals;
  // Under a file-size limit a write fails (and the game tells the player it cannot save)
  // instead of the signal ending the process.
  std::signal(SIGXFSZ, SIG_IGN);

  // The store, analytics, notifications, ads, downloads and links of the desktop.
  auto opened = Services::openDesktop(options_.dataDir);
  if (auto* message = std::get_if<std::string>(&opened)) {
    std::cerr << *message << "\n";
    return 1;
  }
  std::unique_ptr<Services> desktop = std::move(std::get<std::unique_ptr<Services>>(opened));
  installServices(desktop.get());
  struct Uninstall {
    ~Uninstall() { installServices(nullptr); }
  } uninstallAfterTheWorld;

  // Declared before the world, so that the world (its GPU objects among it) goes while the
  // window's context still exists.
  std::unique_ptr<Display> display = openDisplay(options_.headless, options_.frameSeconds);
  if (!display) return 1;

  World world;
  seedAtStart(world, options_.seed, desktop->settings());
  if (!options_.dataRoot.empty()) world.resources().setDataRoot(options_.dataRoot);
  display->attach(world, *desktop);
  // `tap @NAME` taps the centre of the named UI object.
  if (script)
    script->setLocator([&world](const std::string& name) { return world.system<UiSystem>().screenCenterOf(name); });
  setup(world);
  if (world.scenes().count() > 0) world.loadNow(0);

  int frames = 0;
  int exitCode = 0;
  while (!world.quitRequested()) {
    if (int signal = StopSignals::received()) {
      log::info(std::string("stopping on ") + StopSignals::name(signal));
      break;
    }
    const std::optional<float> dt = display->nextFrame(world);
    if (!dt) break;
    if (script && !script->beforeFrame(world, *dt)) {
      if (script->error()) {
        std::cerr << scriptName << ":" << script->error()->line << ": " << script->error()->message << "\n";
        exitCode = 2;
        break;
      }
      script.reset();
      if (display->endsWithTheScript()) break;
    }
    world.step(*dt);
    desktop->pump(world.time().unscaledTime);
    ++frames;
    bool lastFrame = (options_.maxFrames > 0 && frames >= options_.maxFrames) || world.quitRequested();
    if (lastFrame && !options_.screenshotPath.empty() && !display->saveScreenshot(options_.screenshotPath))
      exitCode = 1;
    display->showFrame();
    if (lastFrame) break;
  }
  endRun(world);
  log::info("quit after " + std::to_string(frames) + " frames");
  return exitCode;
}

}  // namespace engine
