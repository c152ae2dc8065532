#include "engine/ui/button.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"

namespace engine {

void Button::click() {
  if (isInteractable()) onClick.invoke();
}

void Button::pointerClick(const PointerEventData& event) {
  (void)event;
  click();
}

void Button::stateShown(bool pressed) {
  const float target = pressed ? pressScale : 1.0f;
  if (drawnScale_ == target) return;
  const float range = std::fabs(1.0f - pressScale);
  const float dt = world().time().unscaledDeltaTime;
  const float step = pressSeconds > 0 ? range * dt / pressSeconds : range;
  drawnScale_ = drawnScale_ < target ? std::min(drawnScale_ + step, target) : std::max(drawnScale_ - step, target);
  // A scale changed while pressed would otherwise never settle.
  if (!(step > 0)) drawnScale_ = target;
}

void Button::onDisable() {
  Selectable::onDisable();
  drawnScale_ = 1;
}

}  // namespace engine
