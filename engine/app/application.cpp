#include "engine/app/application.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <iostream>
#include <optional>
#include <thread>

#include "engine/app/interstitial_placeholder.h"
#include "engine/app/run_ending.h"
#include "engine/app/script.h"
#include "engine/app/start_seed.h"
#include "engine/app/window.h"
#include "engine/audio/audio_start.h"
#include "engine/audio/audio_system.h"
#include "engine/base/file_reading.h"
#include "engine/base/log.h"
#include "engine/text/printable.h"
#include "engine/services/services.h"
#include "engine/render/gl_backend.h"
#include "engine/render/headless_backend.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

// Far beyond any real script.
constexpr size_t kMaxScriptBytes = 1024 * 1024;

const char* signalName(int signal) { return signal == SIGINT ? "SIGINT" : "SIGTERM"; }

}  // namespace

int Application::run(const std::function<void(World&)>& setup) {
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

  std::unique_ptr<Window> window;
  if (!options_.headless) {
    // Our own handlers end the run; SDL's would turn the signals into a plain quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    window = Window::open("Football Career");
    if (!window) return 1;
  }

  World world;
  seedAtStart(world, options_.seed, desktop->settings());
  if (!options_.dataRoot.empty()) world.resources().setDataRoot(options_.dataRoot);
  // The window's GL context draws; without one the render system keeps its headless backend.
  if (window) world.system<RenderSystem>().setBackend(std::make_unique<GlBackend>());
  // A window run plays through the audio device, or runs silent (one log line) without one.
  startAudio(world.system<AudioSystem>(), window != nullptr);
  if (window)
    world.input().setScreen(window->drawableWidth(), window->drawableHeight(), window->dpi());
  else
    world.input().setScreen(Window::kDefaultWidth, Window::kDefaultHeight, 160);
  // `tap @NAME` taps the centre of the named UI object.
  if (window) showInterstitialsInWindow(world, *desktop);
  if (script)
    script->setLocator([&world](const std::string& name) { return world.system<UiSystem>().screenCenterOf(name); });
  setup(world);
  if (world.scenes().count() > 0) world.loadNow(0);

  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  int frames = 0;
  int exitCode = 0;
  while (!world.quitRequested()) {
    if (int signal = StopSignals::received()) {
      log::info(std::string("stopping on ") + signalName(signal));
      break;
    }
    if (window && !window->pollEvents(world)) break;
    float dt = static_cast<float>(options_.frameSeconds);
    if (window) {
      auto now = Clock::now();
      dt = std::chrono::duration<float>(now - last).count();
      last = now;
    }
    if (script && !script->beforeFrame(world, dt)) {
      if (script->error()) {
        std::cerr << scriptName << ":" << script->error()->line << ": " << script->error()->message << "\n";
        exitCode = 2;
        break;
      }
      script.reset();
      if (!window) break;  // a headless run ends with its script
    }
    if (window) window->beginFrame();
    world.step(dt);
    desktop->pump(world.time().unscaledTime);
    ++frames;
    bool lastFrame = (options_.maxFrames > 0 && frames >= options_.maxFrames) || world.quitRequested();
    if (window && lastFrame && !options_.screenshotPath.empty()) window->saveScreenshot(options_.screenshotPath);
    if (window) {
      window->present();
      // Where the display does not hold us to its refresh (a virtual screen), hold to 60 frames
      // a second rather than spin.
      std::this_thread::sleep_until(last + std::chrono::microseconds(16667));
    }
    if (lastFrame) break;
  }
  endRun(world);
  log::info("quit after " + std::to_string(frames) + " frames");
  if (window) {
    // GPU objects go while their context still exists.
    world.system<RenderSystem>().setBackend(std::make_unique<HeadlessBackend>());
    window.reset();
    SDL_Quit();  // also closes SDL's connection to the session bus
  }
  return exitCode;
}

}  // namespace engine
