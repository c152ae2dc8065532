// The training scene: a whole training headless, from the start button to the results panel,
// for each mode: five shots or passes swiped as a person does (a quick flick from the bottom
// centre at the goal's corners), or the stamina run tapped six times a second (aim: under
// 0.5 s of wall time each); and one headless frame of a power training (aim: under 0.5 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "core/game_manager.h"
#include "engine/base/log.h"
#include "engine/services/services.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "match/entrenos_manager.h"
#include "match/panel_fin_entrenamiento.h"
#include "match/pelota_entreno.h"
#include "match/shoot_gesture_listener_entreno.h"
#include "scenes/build_list.h"
#include "tests/support/started_career.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kTrainingScene = 5;
constexpr int kMoves = 10;

class TrainingRun {
 public:
  explicit TrainingRun(int tipo) {
    world_.input().setScreen(540, 960, 160);
    services_.settings().set(engine::setting::kLanguage, "English");
    world_.resources().setDataRoot(GAME_DATA_ROOT);
    scenes::registerAll(world_);
    GameManager& gm = *GameManager::Instance();
    test::setUpStartedCareer(gm);
    gm.entrPotencia = tipo == 1;
    gm.entrPrecision = tipo == 2;
    gm.entrResistencia = tipo == 3;
    world_.loadNow(kTrainingScene);
    world_.step(kFrame);
    manager_ = engine::GameObject::find(EntrenosManager::kObjectName)->getComponent<EntrenosManager>();
    manager_->Empezar();
  }
  bool finished() const { return manager_->fin && manager_->fin->gameObject().activeSelf(); }
  // One frame, with a person's swipes or taps.
  void step() {
    act();
    world_.step(kFrame);
    services_.all().pump(world_.time().unscaledTime);
  }
  EntrenosManager& manager() { return *manager_; }
  engine::World& world() { return world_; }

 private:
  void act() {
    engine::Input& input = world_.input();
    ++frame_;
    if (GameManager::Instance()->entrResistencia) {
      if (!manager_->start) return;
      if (auto at = world_.system<engine::UiSystem>().screenCenterOf("CanvasEntreno/BotonTapTap")) {
        if (frame_ % 10 == 0) input.pointerDown(0, *at);
        if (frame_ % 10 == 1) input.pointerUp(0, *at);
      }
      return;
    }
    if (move_ > 0) {
      if (++move_ <= kMoves + 1)
        input.pointerMove(0, engine::Vector2::lerp(from_, to_, float(move_ - 1) / kMoves));
      else {
        input.pointerUp(0, to_);
        move_ = 0;
        wait_ = 30;
      }
      return;
    }
    if (wait_ > 0 && --wait_ > 0) return;
    auto* listener = engine::GameObject::find("ShootGestureListener")->getComponent<ShootGestureListenerEntreno>();
    if (!listener->canShoot || !manager_->pelota->kickEnabled) return;
    static constexpr engine::Vector3 kCorners[] = {{2.6f, 0.9f, 0}, {-2.4f, 1.6f, 0}, {0.8f, 0.4f, 0}};
    const engine::Vector3 screen = engine::Camera::main()->worldToScreenPoint(kCorners[manager_->cuenta % 3]);
    from_ = {input.screenWidth() * 0.5f, input.screenHeight() * 0.1f};
    to_ = {screen.x, screen.y};
    input.pointerDown(0, from_);
    move_ = 1;
  }

  engine::TestServices services_;
  engine::World world_;
  EntrenosManager* manager_ = nullptr;
  int frame_ = 0, move_ = 0, wait_ = 0;
  engine::Vector2 from_, to_;
};

void wholeTraining(benchmark::State& state) {
  engine::LogCapture quiet;
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto run = std::make_unique<TrainingRun>(static_cast<int>(state.range(0)));
    state.ResumeTiming();
    frames = 0;
    while (!run->finished() && frames < 60 * 120) {
      run->step();
      ++frames;
    }
    state.PauseTiming();
    if (!run->finished()) state.SkipWithError("the training did not end");
    run.reset();
    state.ResumeTiming();
  }
  state.counters["frames"] = frames;
}

// Frames of power trainings: aiming, the kick, the ball in flight, the keeper, the placement.
void headlessTrainingFrame(benchmark::State& state) {
  engine::LogCapture quiet;
  auto run = std::make_unique<TrainingRun>(1);
  for (auto _ : state) {
    run->step();
    if (!run->finished()) continue;
    state.PauseTiming();
    // One world and one set of services at a time.
    run.reset();
    run = std::make_unique<TrainingRun>(1);
    state.ResumeTiming();
  }
}

}  // namespace

BENCHMARK(wholeTraining)->ArgName("mode")->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(headlessTrainingFrame)->Unit(benchmark::kMicrosecond);
