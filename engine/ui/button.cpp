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
  // Nothing to move over (pressScale set back to 1 while shrunk) or no time to take: it jumps.
  if (!(range > 0) || !(pressSeconds > 0)) {
    drawnScale_ = target;
    return;
  }
  const float step = range * world().time().unscaledDeltaTime / pressSeconds;
  drawnScale_ = drawnScale_ < target ? std::min(drawnScale_ + step, target) : std::max(drawnScale_ - step, target);
}

void Button::onDisable() {
  Selectable::onDisable();
  drawnScale_ = 1;
}

}  // namespace engine
