/*
 * Switches visibility between the real ball and its animated copy, so that one shows while the
 * other is hidden. show sets both renderers to opposite states, and ShowBall also moves the real
 * ball before revealing it.
 */
#include "match/ball_animation_events.h"

#include <string>

#include "engine/base/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "match/pelota.h"

namespace {

engine::MeshRenderer* rendererOf(const char* object) {
  engine::GameObject* found = engine::GameObject::find(object);
  return found ? found->getComponentInChildren<engine::MeshRenderer>(true) : nullptr;
}

}  // namespace

void BallAnimationEvents::onCreate() {
  if (!trueBallRenderer) trueBallRenderer = rendererOf("BallGuapa");
  if (!fakeBallRenderer) fakeBallRenderer = rendererOf("Pelotilla");
  show(true);
}

void BallAnimationEvents::show(bool real) {
  if (trueBallRenderer) trueBallRenderer->setEnabled(real);
  if (fakeBallRenderer) fakeBallRenderer->setEnabled(!real);
}

void BallAnimationEvents::onAnimationEvent(std::string_view name) {
  if (name == "HideBall")
    HideBall();
  else if (name == "ShowBall")
    ShowBall();
  else
    engine::log::warning("BallAnimationEvents: no event \"" + std::string(name) + "\"");
}

void BallAnimationEvents::HideBall() { show(false); }

void BallAnimationEvents::ShowBall() {
  // Searches upwards from the renderer for the Pelota, so that the whole ball is moved and not
  // just its mesh.
  Pelota* ball = trueBallRenderer ? trueBallRenderer->gameObject().getComponentInParent<Pelota>() : nullptr;
  if (ball && fakeBallRenderer) {
    const engine::Transform& copy = fakeBallRenderer->gameObject().transform();
    // Without this the real ball would reappear where it was hidden instead of where the copy's
    // move ended.
    ball->transform().setPositionAndRotation(copy.position(), copy.rotation());
    ball->animating = false;
  }
  show(true);
}
