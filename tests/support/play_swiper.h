#pragma once
// Takes the plays of a match as a person does with the mouse: whenever a play lets the user
// aim, it swipes from the bottom centre of the screen to a place on the pitch seen through
// the match camera, one move a frame, a quick flick of about a third of a second. Shots go at
// the goal's corners in turn, crosses at the middle of the area; the first match's tutorial is
// read through, a button a step. Call `beforeFrame` before each frame of the world.
#include <string>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "match/jugador_mover.h"
#include "match/match_simulation.h"
#include "match/shoot_gesture_listener.h"

namespace test {

class PlaySwiper {
 public:
  using Tipo = JugadorMover::TipoMovimiento;
  static constexpr int kMoves = 10;

  explicit PlaySwiper(engine::World& world) : world_(world) {}

  // Where shots are aimed, in turn.
  std::vector<engine::Vector3> shots{{2.6f, 0.9f, 0}, {-2.4f, 1.6f, 0}, {0.8f, 0.4f, 0}};
  int swipes = 0;

  void beforeFrame() {
    engine::Input& input = world_.input();
    if (tapping_) {
      input.pointerUp(0, tapAt_);
      tapping_ = false;
      return;
    }
    if (move_ == 0 && readTutorial(input)) return;
    if (move_ > 0) {
      ++move_;
      const float t = static_cast<float>(move_ - 1) / kMoves;
      if (move_ <= kMoves + 1)
        input.pointerMove(0, engine::Vector2::lerp(from_, to_, t));
      else {
        input.pointerUp(0, to_);
        move_ = 0;
        ++swipes;
      }
      return;
    }
    MatchSimulation* sim = simulation();
    ShootGestureListener* listener = shotListener();
    engine::Camera* camera = engine::Camera::main();
    if (!sim || !listener || !camera || !sim->jugadaActiva || !listener->canShoot) return;
    const engine::Vector3 aim = aimFor(*sim);
    const engine::Vector3 screen = camera->worldToScreenPoint(aim);
    from_ = {input.screenWidth() * 0.5f, input.screenHeight() * 0.1f};
    to_ = {screen.x, screen.y};
    input.pointerDown(0, from_);
    move_ = 1;
  }

 private:
  // The first match's tutorial is read step by step, pressing each step's button.
  bool readTutorial(engine::Input& input) {
    engine::GameObject* overlay = engine::GameObject::find("CanvasPartido/Tutorial");
    if (!overlay || !overlay->activeInHierarchy()) return false;
    for (int n = 1; n <= 4; ++n)
      if (auto at = world_.system<engine::UiSystem>().screenCenterOf("CanvasPartido/Tutorial/Paso" + std::to_string(n) +
                                                                     "/Boton")) {
        input.pointerDown(0, *at);
        tapAt_ = *at;
        tapping_ = true;
        return true;
      }
    return false;
  }
  MatchSimulation* simulation() const {
    engine::GameObject* manager = engine::GameObject::find("MatchManager");
    return manager ? manager->getComponent<MatchSimulation>() : nullptr;
  }
  ShootGestureListener* shotListener() const {
    engine::GameObject* object = engine::GameObject::find("ShootGestureListener");
    return object ? object->getComponent<ShootGestureListener>() : nullptr;
  }
  engine::Vector3 aimFor(const MatchSimulation& sim) {
    const Tipo tipo = sim.jugadorMover ? sim.jugadorMover->GetTipoTiro() : Tipo::PENALTY;
    if (tipo == Tipo::CENTRO || tipo == Tipo::CENTRO_JUGADA)
      if (engine::GameObject* area = engine::GameObject::find("CentroArea"))
        return area->transform().position() + engine::Vector3{0, 1, 0};
    return shots[static_cast<size_t>(swipes) % shots.size()];
  }

  engine::World& world_;
  int move_ = 0;
  engine::Vector2 from_, to_;
  bool tapping_ = false;
  engine::Vector2 tapAt_;
};

}  // namespace test
