#pragma once
// A scroll view: content dragged inside a viewport, with inertia after the finger lifts,
// and always clamped so the content covers the viewport (content smaller than the
// viewport rests where its pivot puts it: a pivot at the top keeps it at the top). Give the
// viewport a RectMask to clip the content. Inertia runs on real time, so menus scroll
// while the game's time is scaled down.
#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component, public PointerHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // empty: the scroll view's own rectangle
  bool vertical = true;
  bool horizontal = false;
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the speed left after one second

  Vector2 velocity() const { return velocity_; }
  void stopMovement() { velocity_ = {}; }
  // 1 with the content's top at the viewport's top, 0 with its bottom at the bottom.
  float verticalNormalizedPosition() const;
  void setVerticalNormalizedPosition(float position);

  // One frame of inertia and clamping, after the touches (the UI system calls it).
  void advance(float realSeconds);

  bool takesDrag() const override { return true; }
  void beginDrag(const PointerEventData& event) override;
  void drag(const PointerEventData& event) override;
  void endDrag(const PointerEventData& event) override;

  void onEnable() override;
  void onDisable() override;

 private:
  struct Span {
    float low = 0, high = 0;
  };
  const RectTransform* view() const;
  bool measurable() const;
  // The content's and the viewport's extent along an axis (0 x, 1 y), in viewport units,
  // with the content's pivot at `position` in its parent.
  Span contentSpan(Vector2 position, int axis) const;
  Span viewSpan(int axis) const;
  // Content parent units per viewport unit along the axis.
  float parentUnitsPerView(int axis) const;
  Vector2 contentPosition() const;
  void setContentPosition(Vector2 position);
  // The nearest position that keeps the viewport covered.
  Vector2 clamped(Vector2 position) const;

  bool dragging_ = false;
  Vector2 velocity_;
  Vector2 pointerStart_, contentStart_, lastPosition_;
};

}  // namespace engine
