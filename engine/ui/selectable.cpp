/*
 * Keeps a control's pressed flag and tints its graphic to match, working both out again on each
 * showState call.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"

namespace engine {

bool Selectable::isInteractable() const { return interactable && groupsAllow_ && isActiveAndEnabled(); }

Graphic* Selectable::graphic() const {
  if (Graphic* target = targetGraphic.get()) return target;
  return gameObject().getComponent<Graphic>();
}

void Selectable::showState(bool pressed) {
  // A finger on a control that is not interactable does not count as a press, so subclasses are
  // told false too.
  pressed_ = pressed && isInteractable();
  if (Graphic* target = graphic()) {
    if (!isInteractable())
      target->setTint(disabledColor);
    else
      target->setTint(pressed_ ? pressedColor : normalColor);
  }
  stateShown(pressed_);
}

void Selectable::onDisable() {
  pressed_ = false;
  if (Graphic* target = graphic()) target->setTint(Color::white());
}

}  // namespace engine
