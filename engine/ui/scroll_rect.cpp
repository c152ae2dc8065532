/*
 * Scrolls by writing the content's local position, after measuring content and viewport in the
 * viewport's own space with the matrices of the last layout. beginDrag records where finger and
 * content started, and drag places the content from those two points. advance, run once a frame,
 * measures the speed while the finger is down and glides on with it afterwards. Both pass the new
 * position through clamped. Until content and viewport have been laid out, nothing moves.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

float component(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
void setComponent(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

}  // namespace

void ScrollRect::onEnable() { world().system<UiSystem>().add(*this); }
void ScrollRect::onDisable() {
  // PointerDispatch skips disabled handlers, so endDrag may never arrive; left set, the flag would
  // make advance treat the content as still held.
  dragging_ = false;
  world().system<UiSystem>().remove(*this);
}

const RectTransform* ScrollRect::view() const {
  if (const RectTransform* v = viewport.get()) return v;
  return gameObject().getComponent<RectTransform>();
}

bool ScrollRect::measurable() const {
  const RectTransform* v = view();
  return content && content->laidOut() && v && v->laidOut();
}

Vector2 ScrollRect::contentPosition() const {
  Vector3 p = content->transform().localPosition();
  return {p.x, p.y};
}

void ScrollRect::setContentPosition(Vector2 position) {
  Vector3 p = content->transform().localPosition();
  if (p.x != position.x || p.y != position.y) content->transform().setLocalPosition({position.x, position.y, p.z});
}

// The position is a candidate, not necessarily the current one, so clamped can measure a place
// before the content is moved there.
ScrollRect::Span ScrollRect::contentSpan(Vector2 position, int axis) const {
  // From the content's parent into the viewport's space, through the last layout.
  Matrix4 toView = planarInverse(view()->worldMatrix()) * content->parentWorldMatrix();
  Rect2D r = content->laidOutRect();
  // Starts inside out, so the first corner sets both ends; taking min and max keeps the order when
  // an axis is mirrored.
  Span span{INFINITY, -INFINITY};
  for (Vector2 corner : {Vector2{r.x, r.y}, Vector2{r.x + r.width, r.y + r.height}}) {
    Vector3 p = toView.multiplyPoint3x4({position.x + corner.x, position.y + corner.y, 0});
    float value = axis == 0 ? p.x : p.y;
    span.low = std::min(span.low, value);
    span.high = std::max(span.high, value);
  }
  return span;
}

ScrollRect::Span ScrollRect::viewSpan(int axis) const {
  Rect2D r = view()->laidOutRect();
  return axis == 0 ? Span{r.x, r.x + r.width} : Span{r.y, r.y + r.height};
}

float ScrollRect::parentUnitsPerView(int axis) const {
  Vector2 viewScale = planarScale(view()->worldMatrix());
  Vector2 parentScale = planarScale(content->parentWorldMatrix());
  float parent = component(parentScale, axis);
  // If a view unit covers 2 pixels and a parent unit 4, one view unit is 0.5 parent units. A
  // parent collapsed to zero scale gives 1 instead of a division by zero.
  return parent > 0 ? component(viewScale, axis) / parent : 1;
}

Vector2 ScrollRect::clamped(Vector2 position) const {
  for (int axis = 0; axis < 2; ++axis) {
    Span c = contentSpan(position, axis), v = viewSpan(axis);
    float excess = (v.high - v.low) - (c.high - c.low);
    if (excess > 0) {  // smaller than the viewport: the pivot decides where it rests
      float pivot = component(content->pivot(), axis);
      // Pads the span to the viewport's size. Content 60 high in a viewport of 100 has an excess
      // of 40; with pivot 1 it all goes below, so lining up the padded span puts the content at
      // the top.
      c.low -= excess * pivot;
      c.high += excess * (1 - pivot);
    }
    float offset = 0;
    // The span is now at least as long as the viewport, so a gap can be open at one end only and
    // closing it opens none at the other.
    if (c.low > v.low)
      offset = v.low - c.low;
    else if (c.high < v.high)
      offset = v.high - c.high;
    setComponent(position, axis, component(position, axis) + offset * parentUnitsPerView(axis));
  }
  return position;
}

void ScrollRect::beginDrag(const PointerEventData& event) {
  if (!content || (!vertical && !horizontal)) return;
  dragging_ = true;
  velocity_ = {};
  pointerStart_ = event.pressPosition;  // the content follows the finger from where it went down
  contentStart_ = lastPosition_ = contentPosition();
}

void ScrollRect::drag(const PointerEventData& event) {
  if (!dragging_ || !content || !measurable()) return;
  Vector2 parentScale = planarScale(content->parentWorldMatrix());
  Vector2 moved = event.position - pointerStart_;
  // Worked out from the start of the drag, not by adding up deltas, so after a pull past the end
  // the content stays put until the finger has come back that far.
  Vector2 position = contentStart_;
  // Screen pixels become parent units: 60 pixels at a scale of 2 move the content 30.
  if (horizontal && parentScale.x > 0) position.x += moved.x / parentScale.x;
  if (vertical && parentScale.y > 0) position.y += moved.y / parentScale.y;
  setContentPosition(clamped(position));
}

void ScrollRect::endDrag(const PointerEventData& event) {
  (void)event;
  dragging_ = false;
}

void ScrollRect::advance(float realSeconds) {
  if (!content || !measurable()) return;
  Vector2 position = contentPosition();
  if (dragging_) {
    if (realSeconds > 0) {
      Vector2 speed = (position - lastPosition_) / realSeconds;
      // Smooths the speed over frames: a 0.02 second frame moves the velocity a fifth of the way,
      // from 0 to 100 when the finger moves at 500. A finger that rests before lifting therefore
      // leaves little glide.
      velocity_ = velocity_ + (speed - velocity_) * clamp01(realSeconds * 10);
    }
  } else if (inertia && realSeconds > 0) {
    position += velocity_ * realSeconds;
    float rate = std::isfinite(decelerationRate) ? clamp01(decelerationRate) : 0.0f;
    // The power makes the slowdown independent of frame rate: with a rate of 0.135, a speed of
    // 1000 falls to 135 after a second, however many frames that took.
    velocity_ *= std::pow(rate, realSeconds);
    // The decay never reaches zero by itself, so a crawl is cut off here.
    if (velocity_.magnitude() < 1) velocity_ = {};
  } else {
    velocity_ = {};
  }
  if (!dragging_) {
    // Runs even at rest, so content or a viewport that changed size is brought back into place. An
    // axis that hit its end loses its speed.
    Vector2 kept = clamped(position);
    if (kept.x != position.x) velocity_.x = 0;
    if (kept.y != position.y) velocity_.y = 0;
    position = kept;
  }
  if (!horizontal) velocity_.x = 0;
  if (!vertical) velocity_.y = 0;
  setContentPosition(position);
  lastPosition_ = position;
}

float ScrollRect::verticalNormalizedPosition() const {
  if (!content || !measurable()) return 0;
  Span c = contentSpan(contentPosition(), 1), v = viewSpan(1);
  float room = (c.high - c.low) - (v.high - v.low);
  if (room <= 0) return v.low > c.low ? 1.0f : 0.0f;
  // Content 300 high in a viewport of 100 has 200 of room; with its bottom 50 below the
  // viewport's, the result is 0.25.
  return clamp01((v.low - c.low) / room);
}

void ScrollRect::setVerticalNormalizedPosition(float position) {
  if (!content || !measurable() || std::isnan(position)) return;
  Vector2 at = contentPosition();
  Span c = contentSpan(at, 1), v = viewSpan(1);
  float room = (c.high - c.low) - (v.high - v.low);
  if (room <= 0) return;
  float wantedLow = v.low - clamp01(position) * room;
  at.y += (wantedLow - c.low) * parentUnitsPerView(1);
  setContentPosition(at);
  velocity_ = {};
  // Moved along with the content, so that advance does not take the jump for finger speed during a
  // drag.
  lastPosition_ = at;
}

}  // namespace engine
