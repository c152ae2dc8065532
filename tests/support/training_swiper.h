#pragma once
// Takes a training's tries as a person does with the mouse: each time the ball is armed it
// swipes from the bottom centre of the screen to a place seen through the training camera, a
// quick flick of ten moves, then waits for the kick; shots go at the goal's corners in turn,
// passes at the nearest target's feet. In the stamina run it taps the run button about six
// times a second once the countdown is over. Call `beforeFrame` before each frame of the world.
#include "core/game_manager.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "match/entrenos_manager.h"
#include "match/pelota_entreno.h"
#include "match/shoot_gesture_listener_entreno.h"

namespace test {

class TrainingSwiper {
 public:
  static constexpr int kMoves = 10;
  static constexpr int kTapEvery = 8;         // frames
  static constexpr int kWaitForTheKick = 25;  // frames: the kick comes 0.4 s after a swipe

  explicit TrainingSwiper(engine::World& world) : world_(world) {}

  int swipes = 0, taps = 0;

  void beforeFrame() {
    engine::Input& input = world_.input();
    engine::GameObject* object = engine::GameObject::find(EntrenosManager::kObjectName);
    EntrenosManager* manager = object ? object->getComponent<EntrenosManager>() : nullptr;
    if (!manager) return;
    if (GameManager::Instance()->entrResistencia) {
      if (manager->start) runTap(input);
      return;
    }
    if (move_ > 0) {
      ++move_;
      if (move_ <= kMoves + 1) {
        input.pointerMove(0, engine::Vector2::lerp(from_, to_, static_cast<float>(move_ - 1) / kMoves));
      } else {
        input.pointerUp(0, to_);
        move_ = 0;
        wait_ = kWaitForTheKick;
        ++swipes;
      }
      return;
    }
    if (wait_ > 0) {
      --wait_;
      return;
    }
    engine::GameObject* listenerObject = engine::GameObject::find("ShootGestureListener");
    auto* listener = listenerObject ? listenerObject->getComponent<ShootGestureListenerEntreno>() : nullptr;
    engine::Camera* camera = engine::Camera::main();
    if (!listener || !camera || !manager->pelota || !listener->canShoot || !manager->pelota->kickEnabled) return;
    const engine::Vector3 screen = camera->worldToScreenPoint(aimFor(*manager, *camera));
    from_ = {input.screenWidth() * 0.5f, input.screenHeight() * 0.1f};
    to_ = {screen.x, screen.y};
    input.pointerDown(0, from_);
    move_ = 1;
  }

 private:
  // The run button pressed on one frame and let go on the next, every few frames.
  void runTap(engine::Input& input) {
    const int phase = frame_++ % kTapEvery;
    if (phase > 1) return;
    auto at = world_.system<engine::UiSystem>().screenCenterOf("CanvasEntreno/BotonTapTap");
    if (!at) return;
    if (phase == 0) {
      input.pointerDown(0, *at);
      ++taps;
    } else {
      input.pointerUp(0, *at);
    }
  }
  engine::Vector3 aimFor(EntrenosManager& manager, engine::Camera& camera) const {
    static constexpr engine::Vector3 kCorners[] = {{2.6f, 0.9f, 0}, {-2.4f, 1.6f, 0}, {0.8f, 0.4f, 0}};
    if (!GameManager::Instance()->entrPrecision) return kCorners[manager.cuenta % 3];
    // A pass along the ball's line to the nearest target, ending by the target's feet.
    const engine::Vector3 ball = manager.pelota->transform().position();
    engine::Vector3 nearest = ball;
    float best = 1e9f;
    for (const char* name : {"Companero0", "Companero1", "Companero2"})
      if (engine::GameObject* target = engine::GameObject::find(name)) {
        const engine::Vector3 at = target->transform().position();
        if ((at - ball).sqrMagnitude() < best) best = (at - ball).sqrMagnitude(), nearest = at;
      }
    return camera.transform().position() + (nearest - ball) + engine::Vector3{0, 1.5f, 0};
  }

  engine::World& world_;
  int move_ = 0, wait_ = 0, frame_ = 0;
  engine::Vector2 from_, to_;
};

}  // namespace test
