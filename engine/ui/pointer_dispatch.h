#pragma once
// Routes each touch of the frame to the controls under it: the press to the nearest
// control at or above the topmost hit graphic that takes presses, a drag (once the touch
// has moved past the threshold) to the nearest that takes drags, and a click on release
// over the pressed control. Handlers are held by handle, so a control destroyed by its own
// listener is simply dropped.
#include <vector>

#include "engine/math/vector2.h"
#include "engine/scene/object.h"

namespace engine {

class Component;
class Input;
class UiSystem;

class PointerDispatch {
 public:
  void dispatch(UiSystem& ui, const Input& input, float dragThreshold);
  // True while a touch that went down on the component is still over it.
  bool isPressing(const Component& component) const;

 private:
  struct Pointer {
    int id = 0;
    Ref<Component> press, drag;
    Vector2 pressPosition, lastPosition;
    bool dragging = false;
    bool over = false;
  };
  void began(UiSystem& ui, int id, Vector2 position);
  void held(UiSystem& ui, Pointer& pointer, Vector2 position, float dragThreshold);
  void ended(UiSystem& ui, Pointer& pointer, Vector2 position, bool canceled);

  std::vector<Pointer> pointers_;
};

}  // namespace engine
