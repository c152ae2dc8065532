// A cold start: from launch to the main menu's first frame, with consent given and the
// start-up interstitial answered at once. Headless, and with a window (rendered every
// frame). Both step the same fixed frame time, so the splash's own wait costs frames, not
// wall-clock seconds. Aim: under 150 ms headless.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/window.h"
#include "engine/audio/audio_start.h"
#include "engine/audio/audio_system.h"
#include "engine/platform/log.h"
#include "engine/platform/services.h"
#include "engine/render/gl_backend.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "scenes/build_list.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kFrameLimit = 60 * 30;

// A data folder that holds only the consent, as after a first run.
std::filesystem::path preparedDataFolder() {
  const auto folder = std::filesystem::temp_directory_path() / "bench_startup_data";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  auto opened = engine::Services::openDesktop(folder.string());
  std::get<std::unique_ptr<engine::Services>>(opened)->store().setInt("GDPR", 1);
  return folder;
}

// Frames until the main menu has run its first frame; 0 when it never opened.
int launchToMainMenu(const std::filesystem::path& folder, engine::Window* window) {
  auto opened = engine::Services::openDesktop(folder.string());
  auto* services = std::get_if<std::unique_ptr<engine::Services>>(&opened);
  if (!services) return 0;
  engine::installServices(services->get());
  int frames = 0;
  {
    engine::World world;
    world.resources().setDataRoot(GAME_DATA_ROOT);
    if (window) world.system<engine::RenderSystem>().setBackend(std::make_unique<engine::GlBackend>());
    engine::startAudio(world.system<engine::AudioSystem>(), false);
    world.input().setScreen(540, 960, 160);
    scenes::registerAll(world);
    world.loadNow(0);
    bool menuOpen = false;
    while (frames < kFrameLimit) {
      if (window) {
        window->pollEvents(world);
        window->beginFrame();
      }
      world.step(kFrame);
      (*services)->pump(world.time().unscaledTime);
      if (window) window->present();
      ++frames;
      if (menuOpen) break;  // this frame was the menu's first
      menuOpen = world.scenes().activeName() == "MainMenu";
    }
    if (!menuOpen) frames = 0;
  }
  engine::installServices(nullptr);
  return frames;
}

void run(benchmark::State& state, engine::Window* window) {
  engine::LogCapture quiet;
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const auto folder = preparedDataFolder();
    state.ResumeTiming();
    frames = launchToMainMenu(folder, window);
    if (frames == 0) {
      state.SkipWithError("the main menu never opened");
      break;
    }
  }
  state.counters["frames"] = frames;
}

void BM_ColdStartHeadless(benchmark::State& state) { run(state, nullptr); }
BENCHMARK(BM_ColdStartHeadless)->Unit(benchmark::kMillisecond);

void BM_ColdStartWindow(benchmark::State& state) {
  auto window = engine::Window::open("Football Career");
  if (!window) {
    state.SkipWithError("no window can be opened here");
    return;
  }
  run(state, window.get());
}
BENCHMARK(BM_ColdStartWindow)->Unit(benchmark::kMillisecond);

}  // namespace
