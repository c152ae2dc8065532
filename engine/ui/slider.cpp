/*
 * Holds a value within a range and keeps the fill and handle in step with it through their
 * anchors. Touches and taps are turned into a value and go through set, which limits it, moves the
 * parts and then notifies. A whole-number slider with a range of 1 acts as a switch: it toggles on
 * a tap and follows the finger only once a drag begins.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

float Slider::constrained(float value) const {
  // NaN equals nothing, itself included, so set would see a change on every call.
  if (std::isnan(value)) value = min_;
  // The range may run backwards, with min above max, so the limits are sorted first.
  float low = std::min(min_, max_), high = std::max(min_, max_);
  value = clamp(value, low, high);
  return wholeNumbers_ ? std::round(value) : value;
}

void Slider::set(float value, bool notify) {
  float next = constrained(value);
  if (next == value_) return;
  value_ = next;
  // The parts move before listeners run, so a listener sees the slider already at its new value.
  showValue();
  if (notify) onValueChanged.invoke(value_);
}

void Slider::setValue(float value) { set(value, true); }
void Slider::setValueWithoutNotify(float value) { set(value, false); }

void Slider::setRange(float min, float max) {
  min_ = min;
  max_ = max;
  set(value_, true);
  // set returns early when the value is unchanged, yet the handle must still move: a value of 5
  // sits at 0.5 in 0 to 10 but at 0.25 in 0 to 20.
  showValue();
}

void Slider::setWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  set(value_, true);
}

float Slider::normalizedValue() const { return inverseLerp(min_, max_, value_); }

void Slider::setNormalizedValue(float normalized) { setValue(lerp(min_, max_, normalized)); }

void Slider::setFromScreen(Vector2 point) {
  // Along the area the handle (or else the fill, or else the slider) moves in.
  const RectTransform* area = nullptr;
  for (const Ref<RectTransform>& part : {handleRect, fillRect})
    if (part && part->transform().parent())
      if ((area = part->transform().parent()->gameObject().getComponent<RectTransform>())) break;
  if (!area) area = gameObject().getComponent<RectTransform>();
  if (!area || !area->laidOut()) return;
  Rect2D rect = area->laidOutRect();
  if (rect.width <= 0) return;
  Vector3 local = planarInverse(area->worldMatrix()).multiplyPoint3x4({point.x, point.y, 0});
  // In an area from -100 to 100, a touch at local x 50 gives 150 / 200 = 0.75.
  setNormalizedValue((local.x - rect.x) / rect.width);
}

bool Slider::twoPositions() const { return wholeNumbers_ && std::fabs(max_ - min_) == 1; }

void Slider::pointerDown(const PointerEventData& event) {
  dragged_ = false;
  // A switch waits to see a tap or a drag: set where the finger lands, a tap on its knob
  // would change nothing.
  if (isInteractable() && !twoPositions()) setFromScreen(event.position);
}

void Slider::pointerClick(const PointerEventData&) {
  // A drag that ends over the switch can also send a click; without the dragged_ check it would
  // undo the value the drag had set.
  if (isInteractable() && twoPositions() && !dragged_) setValue(value_ == min_ ? max_ : min_);
}

void Slider::beginDrag(const PointerEventData& event) {
  dragged_ = true;
  drag(event);
}

void Slider::drag(const PointerEventData& event) {
  if (isInteractable()) setFromScreen(event.position);
}

void Slider::showValue() {
  float at = normalizedValue();
  auto place = [](RectTransform* rect, float from, float to) {
    if (!rect) return;
    Vector2 min{from, rect->anchorMin().y}, max{to, rect->anchorMax().y};
    // Only the x anchors are driven, and they are written only when they differ, since setAnchors
    // also rewrites the element's position.
    if (!(rect->anchorMin() == min) || !(rect->anchorMax() == max)) rect->setAnchors(min, max);
  };
  place(fillRect.get(), 0, at);
  place(handleRect.get(), at, at);
}

}  // namespace engine
