#pragma once
// A control that calls its listeners when tapped. Scene builders bind the game's handlers
// with the small argument each button passes, e.g. onClick.add([hub] { hub->Show(3); }).
#include "engine/ui/pointer_handler.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Button : public Selectable, public PointerHandler {
 public:
  UiEvent<> onClick;

  // As a tap would: nothing while the button is not interactable.
  void click();

  bool takesPress() const override { return true; }
  void pointerClick(const PointerEventData& event) override;
};

}  // namespace engine
