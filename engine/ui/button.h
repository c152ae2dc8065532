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
  // The scale the button shrinks to while it is held (1: it keeps its size), moving there
  // and back over pressSeconds of real time.
  float pressScale = 1;
  float pressSeconds = 0.08f;
  // The way back of its screen: the phone's back key (Escape on the desktop) taps it while
  // it is shown, interactable and not covered.
  bool answersBackKey = false;

  // As a tap would: nothing while the button is not interactable.
  void click();

  bool takesPress() const override { return true; }
  void pointerClick(const PointerEventData& event) override;
  float drawnScale() const override { return drawnScale_; }
  void onDisable() override;

 protected:
  void stateShown(bool pressed) override;

 private:
  float drawnScale_ = 1;
};

}  // namespace engine
