#include "engine/ui/button.h"

namespace engine {

void Button::click() {
  if (isInteractable()) onClick.invoke();
}

void Button::pointerClick(const PointerEventData& event) {
  (void)event;
  click();
}

}  // namespace engine
