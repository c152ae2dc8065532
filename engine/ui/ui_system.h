#pragma once
// The UI of the world: every enabled root canvas, laid out and drawn each frame, and the
// touches routed to its controls.
//
// Frame order: in the animate step (after behaviours' per-frame steps and routines, before
// their late steps) the canvases are laid out, this frame's touches are dispatched (so
// listeners run there), the back key taps the screen's back button, the edited input field
// takes the typed text, and scroll views advance. In the render step the render system's
// overlay painter lays everything out again (late steps may have moved things) and fills the
// 2D draw list.
//
// Everything but the drawing works without a GPU: layout, hit testing and text measuring
// are CPU work, so tests and the headless game can tap controls by name.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/draw2d.h"
#include "engine/scene/object.h"
#include "engine/scene/system.h"
#include "engine/ui/font_library.h"
#include "engine/ui/pointer_dispatch.h"
#include "engine/ui/ui_element.h"

namespace engine {

class Canvas;
class GameObject;
class InputField;
class ScrollRect;

class UiSystem : public System {
 public:
  UiSystem();

  // Pixels a touch must move before it counts as a drag.
  float dragThreshold = 10;

  void animate(float dt) override;

  // Lays out every canvas now (also done twice a frame by the system itself).
  void layout();
  // The elements of the last layout, in draw order over all canvases.
  const std::vector<UiElement>& elements() const { return elements_; }
  // The object of the topmost graphic hit at the point by the last layout, respecting
  // masks and canvas groups that let touches through; null when nothing is hit.
  GameObject* raycast(Vector2 screenPoint) const;
  // The screen centre of the first active UI object with this name (or path of names,
  // "Panel/Button"), laid out now; empty when there is none.
  std::optional<Vector2> screenCenterOf(std::string_view nameOrPath);
  // Draws every canvas into the list (the render system calls it in its render step).
  void paint(DrawList2D& list);

  FontLibrary& fonts() { return fonts_; }

  InputField* focusedField() const;
  // Makes the field the one being edited (null: none), ending the edit of the previous one.
  void focus(InputField* field);

  // Registration by the components themselves.
  void add(Canvas& canvas);
  void remove(Canvas& canvas);
  void add(ScrollRect& scroll);
  void remove(ScrollRect& scroll);

 private:
  // The back key taps the topmost uncovered back button, if any.
  void answerBackKey();

  std::vector<Canvas*> canvases_;
  std::vector<ScrollRect*> scrollRects_;
  std::vector<UiElement> elements_;
  PointerDispatch pointers_;
  FontLibrary fonts_;
  Ref<InputField> focused_;
};

}  // namespace engine
