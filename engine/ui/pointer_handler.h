#pragma once
// What a control answers to when a touch (or the mouse) hits a graphic at or below it.
// A press goes to the nearest control that takes presses, a drag to the nearest that takes
// drags; once a drag starts on another control (a list scrolled from one of its buttons),
// the pressed control loses the press and gets no click.
#include "engine/math/vector2.h"

namespace engine {

struct PointerEventData {
  int pointerId = 0;
  Vector2 position;       // screen pixels from the bottom-left
  Vector2 pressPosition;  // where the touch went down
  Vector2 delta;          // since the previous frame
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual bool takesPress() const { return false; }
  virtual bool takesDrag() const { return false; }
  virtual void pointerDown(const PointerEventData& event) { (void)event; }
  virtual void pointerUp(const PointerEventData& event) { (void)event; }
  // Up over the control that went down, with no drag taken elsewhere.
  virtual void pointerClick(const PointerEventData& event) { (void)event; }
  virtual void beginDrag(const PointerEventData& event) { (void)event; }
  virtual void drag(const PointerEventData& event) { (void)event; }
  virtual void endDrag(const PointerEventData& event) { (void)event; }
};

}  // namespace engine
