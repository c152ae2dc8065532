/*
 * Random jumps are added to originalPos, not to the current position, so the element never drifts
 * away however long it shakes.
 */
#include "core/shake_ui.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"

void ShakeUI::takeRestingPlace() {
  if (restTaken_) return;
  restTaken_ = true;
  myTransform = gameObject().getComponent<engine::RectTransform>();
  originalPos = transform().localPosition();
}

void ShakeUI::onFirstFrame() { takeRestingPlace(); }

void ShakeUI::onFrame() {
  if (!_active) return;
  time += engine::world().time().deltaTime;
  if (time > timeStep) {
    // Time beyond timeStep is dropped, so a slow frame gives one jump, not several.
    time = 0;
    transform().setLocalPosition(originalPos + engine::world().random().insideUnitSphere() * shakeAmount);
  }
}

void ShakeUI::Play() {
  takeRestingPlace();
  time = 0;
  _active = true;
}

void ShakeUI::Stop() {
  takeRestingPlace();
  transform().setLocalPosition(originalPos);
  _active = false;
}
