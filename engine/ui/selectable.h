#pragma once
// The common part of buttons, sliders and input fields: whether they answer to touches,
// and the tint their graphic shows for the normal, pressed and disabled states. A control
// is interactable when it says so, is active and enabled, and every canvas group above it
// allows interaction.
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {

class Graphic;

class Selectable : public Component {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;  // empty: the graphic on the control's own object
  Color normalColor = Color::white();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  bool isInteractable() const;
  bool isPressed() const { return pressed_; }

  // Set by the UI system each frame from the canvas groups above, and from the touches.
  void setGroupsAllow(bool allow) { groupsAllow_ = allow; }
  void showState(bool pressed);
  // Called by the layout pass before the control's children are placed, so a control can
  // keep the rectangles it drives (a slider's fill and handle) in step with its state.
  virtual void prepareLayout() {}
  // The scale the control is drawn at about its centre (a pressed button may shrink);
  // touches still hit its whole rectangle, so a tap near its edge is not lost.
  virtual float drawnScale() const { return 1; }

  void onDisable() override;

 protected:
  // After each showState, with the state just shown.
  virtual void stateShown(bool pressed) { (void)pressed; }

 private:
  Graphic* graphic() const;
  bool groupsAllow_ = true;
  bool pressed_ = false;
};

}  // namespace engine
