// The match scene: a whole headless match at X3 from the kick-off to the end screen (aim:
// under 1 s of wall time), one headless frame of the minute loop (aim: under 0.5 ms), one
// frame drawn into a 540 × 960 window under the software driver (aim: under 8 ms), and the
// peak resident memory of the process after a match (aim: under 150 MB). Each play is taken
// by the play stand-in, as in the game until the interactive play exists.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <sys/resource.h>

#include <cstdlib>
#include <memory>

#include "core/game_manager.h"
#include "engine/app/window.h"
#include "engine/platform/log.h"
#include "engine/platform/services.h"
#include "engine/render/gl_backend.h"
#include "engine/render/headless_backend.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "match/match_simulation.h"
#include "scenes/build_list.h"
#include "tests/support/leagues.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kMatchScene = 4;
// A minute loop frame keeps to the minutes before the end.
constexpr int kLoopMinutes = 80;

// The match of a career in the Spanish second division, kicked off.
class MatchRun {
 public:
  explicit MatchRun(bool drawn) {
    if (drawn) world_.system<engine::RenderSystem>().setBackend(std::make_unique<engine::GlBackend>());
    world_.input().setScreen(engine::Window::kDefaultWidth, engine::Window::kDefaultHeight, 160);
    services_.settings().set(engine::setting::kLanguage, "English");
    world_.resources().setDataRoot(GAME_DATA_ROOT);
    scenes::registerAll(world_);
    GameManager& gm = *GameManager::Instance();
    test::fillLeaguesFromClubTable(gm);
    gm.ligaJugador = *gm.Liga("España", 2);
    GamePersistentData& record = gm.GamePersistentData();
    record.Iniciado(true);
    record.Tutorial(true);
    record.Team(1);
    record.Entrenador(60);
    record.Aficion(60);
    record.potencia = record.precision = record.resistencia = 70;
    gm.localTemp = 1;
    gm.visitanteTemp = 2;
    gm.MatchSpeed(3);
    world_.loadNow(kMatchScene);
    step();
    sim_ = engine::GameObject::find("MatchManager")->getComponent<MatchSimulation>();
    sim_->EmpezarPartido();
  }
  void step() {
    world_.step(kFrame);
    services_.all().pump(world_.time().unscaledTime);
  }
  MatchSimulation& sim() { return *sim_; }
  engine::World& world() { return world_; }

 private:
  engine::TestServices services_;
  engine::World world_;
  MatchSimulation* sim_ = nullptr;
};

double peakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;  // kilobytes on Linux
}

void wholeMatchAtX3(benchmark::State& state) {
  engine::LogCapture quiet;
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto run = std::make_unique<MatchRun>(false);
    state.ResumeTiming();
    frames = 0;
    while (!run->sim().finished()) {
      run->step();
      ++frames;
    }
    state.PauseTiming();
    run.reset();
    state.ResumeTiming();
  }
  state.counters["frames"] = frames;
  state.counters["peak_rss_MB"] = peakResidentMegabytes();
}

// Frames of the minute loop, plays included; the clock goes back before the final minutes.
void loopFrames(benchmark::State& state, MatchRun& run) {
  for (auto _ : state) {
    run.step();
    if (run.sim().tiempo >= kLoopMinutes) run.sim().tiempo = 1;
  }
}

void headlessMatchFrame(benchmark::State& state) {
  engine::LogCapture quiet;
  MatchRun run(false);
  loopFrames(state, run);
  state.counters["draws"] = run.world().system<engine::RenderSystem>().lastFrame().drawItems;
}

void renderedMatchFrame(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no display");
    return;
  }
  auto window = engine::Window::open("bench", engine::Window::kDefaultWidth, engine::Window::kDefaultHeight);
  if (!window) {
    state.SkipWithError("no window");
    return;
  }
  engine::LogCapture quiet;
  {
    MatchRun run(true);
    for (auto _ : state) {
      window->beginFrame();
      run.step();
      glFinish();  // count the drawing itself, not just its submission
      if (run.sim().tiempo >= kLoopMinutes) run.sim().tiempo = 1;
    }
    state.counters["draws"] = run.world().system<engine::RenderSystem>().lastFrame().drawItems;
    state.counters["quads"] = run.world().system<engine::RenderSystem>().lastFrame().overlayQuads;
    run.world().system<engine::RenderSystem>().setBackend(std::make_unique<engine::HeadlessBackend>());
  }
}

BENCHMARK(wholeMatchAtX3)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(headlessMatchFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(renderedMatchFrame)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
