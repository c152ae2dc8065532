// Entering the main menu from a match's end: from the return loading scene (where the match
// leaves to) until the main menu has run its first frame, with a career under way and the
// after-match chain to run (the card, the photo, the results). The run has shown the menu
// before, as every run has by the time a match ends, so the menu's painted textures are made.
// Headless, and with a window (rendered every frame, to the menu's first drawn frame). Aim:
// under 100 ms headless, under 500 ms with the software driver.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/game_manager.h"
#include "engine/app/window.h"
#include "engine/base/log.h"
#include "engine/services/services.h"
#include "engine/render/gl_backend.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "scenes/build_list.h"
#include "tests/support/started_career.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kFrameLimit = 60 * 10;
constexpr int kMainMenuScene = 2, kReturnLoadingScene = 3;

// The game as a match leaves it: a started career whose match has just been played.
void afterAMatch(GameManager& manager) {
  test::setUpStartedCareer(manager);
  GamePersistentData& record = manager.GamePersistentData();
  record.Team(3);
  record.Jornada(12);
  record.Coins(240);
  manager.sueldoACobrar = 40;
  manager.aftermatch = true;
}

// Frames until the main menu has run its first frame; 0 when it never opened.
int framesUntilMainMenu(engine::World& world, engine::TestServices& services, engine::Window* window) {
  bool menuOpen = false;
  int frames = 0;
  while (frames < kFrameLimit) {
    if (window) {
      window->pollEvents(world);
      window->beginFrame();
    }
    world.step(kFrame);
    services.all().pump(world.time().unscaledTime);
    if (window) window->present();
    ++frames;
    if (menuOpen) return frames;  // this frame was the menu's first
    menuOpen = world.scenes().activeName() == "MainMenu";
  }
  return 0;
}

// From the return loading scene, where a match leaves to.
int matchEndToMainMenu(engine::World& world, engine::TestServices& services, engine::Window* window) {
  world.loadNow(kReturnLoadingScene);
  return framesUntilMainMenu(world, services, window);
}

void run(benchmark::State& state, engine::Window* window, bool menuShownBefore = true) {
  engine::LogCapture quiet;
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      engine::TestServices services;
      engine::World world;
      world.resources().setDataRoot(GAME_DATA_ROOT);
      if (window) world.system<engine::RenderSystem>().setBackend(std::make_unique<engine::GlBackend>());
      world.input().setScreen(540, 960, 160);
      scenes::registerAll(world);
      afterAMatch(*GameManager::Instance());
      if (menuShownBefore) {
        world.loadNow(kMainMenuScene);
        framesUntilMainMenu(world, services, window);
        GameManager::Instance()->aftermatch = true;
      }
      state.ResumeTiming();
      frames = matchEndToMainMenu(world, services, window);
      state.PauseTiming();
    }
    state.ResumeTiming();
    if (frames == 0) {
      state.SkipWithError("the main menu never opened");
      break;
    }
  }
  state.counters["frames"] = frames;
}

void BM_MatchEndToMainMenuHeadless(benchmark::State& state) { run(state, nullptr); }
BENCHMARK(BM_MatchEndToMainMenuHeadless)->Unit(benchmark::kMillisecond);

void BM_FirstVisitToMainMenuHeadless(benchmark::State& state) { run(state, nullptr, false); }
BENCHMARK(BM_FirstVisitToMainMenuHeadless)->Unit(benchmark::kMillisecond);

void BM_MatchEndToMainMenuWindow(benchmark::State& state) {
  auto window = engine::Window::open("Football Career");
  if (!window) {
    state.SkipWithError("no window can be opened here");
    return;
  }
  run(state, window.get());
}
BENCHMARK(BM_MatchEndToMainMenuWindow)->Unit(benchmark::kMillisecond);

}  // namespace
