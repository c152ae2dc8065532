/*
 * Turns the frame's touches into handler calls. Each touch is matched by finger id to a remembered
 * Pointer and passed to began, held or ended; a touch with no Pointer that is not in its Began
 * phase is ignored. The press and drag targets are chosen once, when the finger goes down, and
 * later hits only decide whether the finger is still over the pressed control. Targets are looked
 * up again through live before a call, because an earlier call may have disabled or destroyed
 * them.
 */
#include "engine/ui/pointer_dispatch.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

// The nearest live component at or above `object` that takes presses (or drags).
Component* handlerAbove(GameObject* object, bool drag) {
  for (GameObject* o = object; o; o = o->parentObject())
    for (const auto& c : o->components()) {
      // PointerHandler is not a Component, so this casts across to the other base and gives null
      // for components that take no touches.
      auto* handler = dynamic_cast<PointerHandler*>(c.get());
      if (!handler || c->destroyRequested() || !c->isActiveAndEnabled()) continue;
      if (drag ? handler->takesDrag() : handler->takesPress()) return c.get();
    }
  return nullptr;
}

// The handler behind a held handle, while its component is still live.
PointerHandler* live(const Ref<Component>& component) {
  Component* c = component.get();
  return c && c->isActiveAndEnabled() ? dynamic_cast<PointerHandler*>(c) : nullptr;
}

}  // namespace

void PointerDispatch::dispatch(UiSystem& ui, const Input& input, float dragThreshold) {
  // Touches that vanished without an end (the input was reset) are forgotten.
  std::erase_if(pointers_, [&](const Pointer& p) {
    return std::none_of(input.touches().begin(), input.touches().end(),
                        [&](const Touch& t) { return t.fingerId == p.id; });
  });
  for (const Touch& touch : input.touches()) {
    auto pointer =
        std::find_if(pointers_.begin(), pointers_.end(), [&](const Pointer& p) { return p.id == touch.fingerId; });
    if (touch.phase == TouchPhase::Began) {
      if (pointer != pointers_.end()) pointers_.erase(pointer);
      began(ui, touch.fingerId, touch.position);
      continue;
    }
    if (pointer == pointers_.end()) continue;
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
      // Copied and erased before any handler runs, so isPressing no longer counts this touch
      // inside pointerUp or pointerClick.
      Pointer finished = *pointer;
      pointers_.erase(pointer);
      ended(ui, finished, touch.position, touch.phase == TouchPhase::Canceled);
    } else {
      held(ui, *pointer, touch.position, dragThreshold);
    }
  }
}

void PointerDispatch::began(UiSystem& ui, int id, Vector2 position) {
  GameObject* hit = ui.raycast(position);
  Pointer pointer;
  pointer.id = id;
  // Two separate walks, so a button inside a list can take the press while the list above it takes
  // the drag.
  pointer.press = handlerAbove(hit, false);
  pointer.drag = handlerAbove(hit, true);
  pointer.pressPosition = pointer.lastPosition = position;
  pointer.over = pointer.press.get() != nullptr;
  // A touch anywhere but on the field being edited ends its edit.
  if (InputField* field = ui.focusedField(); field && pointer.press.get() != field) field->deactivate();
  // Stored before pointerDown runs, so isPressing is already true for the control inside its own
  // listener.
  pointers_.push_back(pointer);
  if (PointerHandler* handler = live(pointer.press)) handler->pointerDown({id, position, position, {}});
}

void PointerDispatch::held(UiSystem& ui, Pointer& pointer, Vector2 position, float dragThreshold) {
  PointerEventData event{pointer.id, position, pointer.pressPosition, position - pointer.lastPosition};
  pointer.lastPosition = position;
  Ref<Component> drag = pointer.drag;
  // The distance is measured from the press, so slow movement adds up: at 4 pixels a frame with a
  // threshold of 10, the drag starts on the third frame.
  if (!pointer.dragging && live(drag) && Vector2::distance(position, pointer.pressPosition) >= dragThreshold) {
    pointer.dragging = true;
    if (pointer.press.get() != drag.get()) {  // the drag takes the touch from the pressed control
      Ref<Component> press = pointer.press;
      // With the press emptied, ended finds nothing pressed and sends no click.
      pointer.press.reset();
      if (PointerHandler* handler = live(press)) handler->pointerUp(event);
    }
    if (PointerHandler* handler = live(drag)) handler->beginDrag(event);
  } else if (pointer.dragging && event.delta.sqrMagnitude() > 0) {
    if (PointerHandler* handler = live(drag)) handler->drag(event);
  }
  pointer.over = pointer.press && handlerAbove(ui.raycast(position), false) == pointer.press.get();
}

void PointerDispatch::ended(UiSystem& ui, Pointer& pointer, Vector2 position, bool canceled) {
  PointerEventData event{pointer.id, position, pointer.pressPosition, position - pointer.lastPosition};
  // Tested before pointerUp, whose listener may move or hide the control and so change the hit.
  bool overPressed = pointer.press && handlerAbove(ui.raycast(position), false) == pointer.press.get();
  Ref<Component> press = pointer.press, drag = pointer.drag;
  if (PointerHandler* handler = live(press)) handler->pointerUp(event);
  if (pointer.dragging)
    if (PointerHandler* handler = live(drag)) handler->endDrag(event);
  // A control that is both press and drag target keeps its press, so it can get endDrag and then a
  // click.
  if (!canceled && overPressed)
    if (PointerHandler* handler = live(press)) handler->pointerClick(event);
}

bool PointerDispatch::isPressing(const Component& component) const {
  return std::any_of(pointers_.begin(), pointers_.end(),
                     [&](const Pointer& p) { return p.over && p.press.get() == &component; });
}

}  // namespace engine
