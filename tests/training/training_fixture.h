#pragma once
// The game headless from a started career's main menu into a training and through it: a
// training chosen on the panel, the start button, swipes as a person makes them (from the
// bottom centre to a point seen through the training camera, a quick flick of ten moves) and
// taps for the stamina run.
#include <functional>
#include <string>

#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "match/entrenos_manager.h"
#include "match/panel_fin_entrenamiento.h"
#include "match/pelota_entreno.h"
#include "match/shoot_gesture_listener_entreno.h"
#include "tests/menu/menu_test.h"

namespace test {

class TrainingTest : public MenuTest {
 protected:
  static constexpr int kPower = 1, kPrecision = 2, kStamina = 3;
  static constexpr int kMoves = 10;

  // From the menu's training panel into the training scene, at its start panel; `career`
  // may change the started career's record first.
  void enterTraining(int tipo, const std::function<void(GamePersistentData&)>& career = {}) {
    openStartedCareer();
    if (career) career(record());
    seconds(1);
    tap("Boton2");
    seconds(0.5);
    tap("PanelEntrenar/Panel/BotonEntreno" + std::to_string(tipo));
    ASSERT_TRUE(runUntilScene("sceneEntrenamientos", 8));
    frames(3);
  }
  EntrenosManager& manager() { return *engine::GameObject::find("MatchManager")->getComponent<EntrenosManager>(); }
  PelotaEntreno& ball() { return *manager().pelota; }
  GameManager& game() { return *GameManager::Instance(); }
  void start() { tap("PanelStart/Caja/BotonEmpezar"); }
  bool armed() {
    auto* listener = engine::GameObject::find("ShootGestureListener")->getComponent<ShootGestureListenerEntreno>();
    return listener->canShoot && ball().kickEnabled;
  }
  // A swipe from the bottom centre to where `aim` shows on the screen, one move a frame: a
  // quick flick by default.
  void swipeAt(engine::Vector3 aim, int moves = kMoves) {
    engine::Input& input = world.input();
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const engine::Vector3 screen = camera->worldToScreenPoint(aim);
    const engine::Vector2 from{input.screenWidth() * 0.5f, input.screenHeight() * 0.1f}, to{screen.x, screen.y};
    input.pointerDown(0, from);
    frame();
    for (int i = 1; i <= moves; ++i) {
      input.pointerMove(0, engine::Vector2::lerp(from, to, static_cast<float>(i) / moves));
      frame();
    }
    input.pointerUp(0, to);
    frame();
  }
  // Each try as soon as it is armed, aimed where `aimFor` says, until the results show.
  bool playTries(const std::function<engine::Vector3()>& aimFor, double maxSeconds = 40) {
    for (double t = 0; t < maxSeconds; t += kFrame) {
      if (resultsShown()) return true;
      if (armed()) {
        swipeAt(aimFor());
        // The listener stays enabled until the kick, 0.4 s after the swipe.
        seconds(PelotaEntreno::kRetrasoChute + kFrame);
      } else {
        seconds(kFrame);
      }
    }
    return resultsShown();
  }
  bool resultsShown() {
    engine::GameObject* panel = engine::GameObject::find("CanvasEntreno/PanelFin");
    return panel && panel->activeInHierarchy();
  }
  PanelFinEntrenamiento& results() { return *manager().fin; }
  std::string trainingText(const std::string& path) { return textOf("CanvasEntreno/" + path); }
  bool shown(const std::string& path) {
    engine::GameObject* found = engine::GameObject::find("CanvasEntreno/" + path);
    return found && found->activeInHierarchy();
  }
};

}  // namespace test
