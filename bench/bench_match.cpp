// The match scene: a whole headless match at X3 from the kick-off to the end screen, every play
// taken with a swipe (aim: under 1 s of wall time), one headless frame of the minute loop and
// one with the ball in flight (aim: under 0.5 ms each), the time from the touch that completes
// a swipe to the kick's force on the ball and how many frames that force comes after the
// animation's contact frame (aim: the frame after it), one frame drawn into a 540 × 960 window
// under the software driver (aim: under 8 ms), and the peak resident memory of the process
// after a match (aim: under 150 MB).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <memory>

#include "core/game_manager.h"
#include "engine/app/window.h"
#include "engine/base/log.h"
#include "engine/services/services.h"
#include "engine/render/gl_backend.h"
#include "engine/render/headless_backend.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "engine/anim/animator.h"
#include "engine/physics/rigidbody.h"
#include "match/match_simulation.h"
#include "match/pelota.h"
#include "match/shoot_gesture_listener.h"
#include "scenes/build_list.h"
#include "tests/support/match_career.h"
#include "tests/support/peak_memory.h"
#include "tests/support/play_swiper.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kMatchScene = 4;
// A minute loop frame keeps to the minutes before the end.
constexpr int kLoopMinutes = 80;

// The match of a captain in the Spanish second division, kicked off.
class MatchRun {
 public:
  explicit MatchRun(bool drawn) {
    if (drawn) world_.system<engine::RenderSystem>().setBackend(std::make_unique<engine::GlBackend>());
    world_.input().setScreen(engine::Window::kDefaultWidth, engine::Window::kDefaultHeight, 160);
    services_.settings().set(engine::setting::kLanguage, "English");
    world_.resources().setDataRoot(GAME_DATA_ROOT);
    scenes::registerAll(world_);
    test::careerForAHomeMatch(*GameManager::Instance());
    world_.loadNow(kMatchScene);
    step();
    sim_ = engine::GameObject::find("MatchManager")->getComponent<MatchSimulation>();
    sim_->EmpezarPartido();
  }
  // One frame, with the swipes a person would make.
  void step() {
    swiper_.beforeFrame();
    world_.step(kFrame);
    services_.all().pump(world_.time().unscaledTime);
  }
  MatchSimulation& sim() { return *sim_; }
  Pelota& ball() { return *engine::GameObject::find("BallGuapa")->getComponent<Pelota>(); }
  engine::World& world() { return world_; }
  test::PlaySwiper& swiper() { return swiper_; }

 private:
  engine::TestServices services_;
  engine::World world_;
  test::PlaySwiper swiper_{world_};
  MatchSimulation* sim_ = nullptr;
};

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
  state.counters["peak_rss_MB"] = test::peakResidentMegabytes();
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

// A shot from the penalty spot at the goal's corner, kicked again every second: the keeper
// dives, teammates and defenders stand in their zones, the crowd cheers.
class ShotsInFlight {
 public:
  ShotsInFlight() {
    shot_.Force = engine::Vector3{0.15f, 0.08f, 1}.normalized();
    shot_.PerpendicularForce = {1, 0, 0};
    shot_.gestureTime = 0.3f;
    shot_.Curve = 12;
  }
  // The timed frames, each `step`, with a new kick (untimed) every second.
  template <class Step>
  void run(benchmark::State& state, MatchRun& match, Step step) {
    for (auto _ : state) {
      if (frame_++ % 60 == 0) {
        state.PauseTiming();
        kick(match);
        state.ResumeTiming();
      }
      step();
    }
  }

 private:
  void kick(MatchRun& run) {
    Pelota& ball = run.ball();
    run.sim().jugadaActiva = true;
    ball.ColocarParaPenalty();
    ball.currentShoot = shot_;
    ball.Chutar();
  }

  ShootInfo shot_;
  int frame_ = 0;
};

void headlessFrameWithTheBallInFlight(benchmark::State& state) {
  engine::LogCapture quiet;
  MatchRun run(false);
  ShotsInFlight().run(state, run, [&] { run.step(); });
}

void renderedFrameWithTheBallInFlight(benchmark::State& state) {
  auto window = std::getenv("DISPLAY")
                    ? engine::Window::open("bench", engine::Window::kDefaultWidth, engine::Window::kDefaultHeight)
                    : nullptr;
  if (!window) {
    state.SkipWithError("no window");
    return;
  }
  engine::LogCapture quiet;
  {
    MatchRun run(true);
    ShotsInFlight().run(state, run, [&] {
      window->beginFrame();
      run.step();
      glFinish();
    });
    run.world().system<engine::RenderSystem>().setBackend(std::make_unique<engine::HeadlessBackend>());
  }
}

// From the touch that completes a penalty's swipe to the physics step that moves the ball:
// game seconds, and frames after the frame of the contact event.
void swipeToKick(benchmark::State& state) {
  engine::LogCapture quiet;
  double seconds = 0, framesAfterContact = 0;
  int kicks = 0;
  for (auto _ : state) {
    state.PauseTiming();
    MatchRun run(false);
    run.sim().minSinJugar = MatchSimulation::kMinutosSinJugarMax;
    run.world().random().script({0, 1, 0, 7, 4});
    auto* body = run.ball().gameObject().getComponent<engine::Rigidbody>();
    engine::Animator* footballer = run.sim().jugadorMover->jugadorAnim.get();
    const int swipesBefore = run.swiper().swipes;
    double completed = -1, contact = -1;
    int contactFrame = -1, frame = 0;
    while (body->velocity().sqrMagnitude() < 1 && frame < 1200) {
      run.step();
      ++frame;
      if (completed < 0 && run.swiper().swipes > swipesBefore) completed = run.world().time().time;
      if (contact < 0 && footballer->currentStateName() == "ChutePenalti" && footballer->normalizedTime() >= 0.5f) {
        contact = run.world().time().time;
        contactFrame = frame;
      }
    }
    state.ResumeTiming();
    if (completed >= 0 && contactFrame >= 0) {
      seconds += run.world().time().time - completed;
      framesAfterContact += frame - contactFrame;
      ++kicks;
    }
  }
  state.counters["swipe_to_force_s"] = kicks ? seconds / kicks : -1;
  state.counters["frames_after_contact"] = kicks ? framesAfterContact / kicks : -1;
}

BENCHMARK(wholeMatchAtX3)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(headlessMatchFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(headlessFrameWithTheBallInFlight)->Unit(benchmark::kMicrosecond);
BENCHMARK(swipeToKick)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(renderedMatchFrame)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(renderedFrameWithTheBallInFlight)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
