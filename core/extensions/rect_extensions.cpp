/*
 * Changes one margin of a UI rectangle by turning its anchored position, size and pivot into
 * corner offsets, replacing one value and turning them back. The pivot is read both ways and left
 * as it is, so the other three edges stay in place while size and position adjust. The position
 * setters bypass this and rewrite one coordinate.
 */
#include "core/extensions/rect_extensions.h"

#include "engine/ui/rect_transform.h"

namespace Extensions::Engine {

namespace {

struct Offsets {
  engine::Vector2 min, max;
};

Offsets offsetsOf(const engine::RectTransform& rect) {
  const engine::Vector2 position = rect.anchoredPosition(), size = rect.sizeDelta(), pivot = rect.pivot();
  // The pivot is a fraction of the size: position x 10, width 100 and pivot 0.5 give offsets -40
  // and 60.
  return {{position.x - size.x * pivot.x, position.y - size.y * pivot.y},
          {position.x + size.x * (1 - pivot.x), position.y + size.y * (1 - pivot.y)}};
}

void applyOffsets(engine::RectTransform& rect, const Offsets& o) {
  const engine::Vector2 size{o.max.x - o.min.x, o.max.y - o.min.y};
  const engine::Vector2 pivot = rect.pivot();
  rect.setSizeDelta(size);
  // The inverse of offsetsOf. Setting left to 0 in its example leaves offsets 0 and 60, so the
  // width becomes 60 and position x 30.
  rect.setAnchoredPosition({o.min.x + size.x * pivot.x, o.min.y + size.y * pivot.y});
}

template <class Change>
void changeOffsets(engine::RectTransform& rect, Change change) {
  Offsets o = offsetsOf(rect);
  change(o);
  applyOffsets(rect, o);
}

}  // namespace

void RectExtensions::SetLeftMargin(engine::RectTransform& rect, float left) {
  changeOffsets(rect, [&](Offsets& o) { o.min.x = left; });
}
void RectExtensions::SetBottomMargin(engine::RectTransform& rect, float bottom) {
  changeOffsets(rect, [&](Offsets& o) { o.min.y = bottom; });
}
void RectExtensions::SetRightMargin(engine::RectTransform& rect, float right) {
  // The raw offset is stored, so a gap to the left of the right anchor is a negative number.
  changeOffsets(rect, [&](Offsets& o) { o.max.x = right; });
}
void RectExtensions::SetTopMargin(engine::RectTransform& rect, float top) {
  changeOffsets(rect, [&](Offsets& o) { o.max.y = top; });
}
void RectExtensions::SetPosX(engine::RectTransform& rect, float x) {
  rect.setAnchoredPosition({x, rect.anchoredPosition().y});
}
void RectExtensions::SetPosY(engine::RectTransform& rect, float y) {
  rect.setAnchoredPosition({rect.anchoredPosition().x, y});
}

}  // namespace Extensions::Engine
