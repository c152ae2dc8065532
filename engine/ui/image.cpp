#include "engine/ui/image.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/ui/ui_element.h"
#include "engine/ui/ui_painter.h"

namespace engine {

namespace {

void drawSliced(const UiElement& element, UiPainter& painter, const Rect2D& rect, const Sprite& sprite,
                float borderScale, Color shade) {
  SliceShape shape = sliceShape(rect, sprite.uvMin(), sprite.uvMax(), sprite.pixelSize(), sprite.border, borderScale);
  for (int i = 0; i < shape.count; ++i) {
    const SlicePiece& piece = shape.pieces[i];
    painter.rect(element, piece.rect, piece.uvMin, piece.uvMax, shade, sprite.texture);
  }
}

}  // namespace

Vector2 Sprite::uvMin() const {
  // An empty pixel rectangle means the whole texture, so uvMin and uvMax must test the same
  // condition. In a texture 256 wide, x = 64 and width = 32 give u from 0.25 to 0.375.
  if (!texture || pixels.width <= 0 || pixels.height <= 0) return {0, 0};
  return {pixels.x / static_cast<float>(texture->width()), pixels.y / static_cast<float>(texture->height())};
}

Vector2 Sprite::uvMax() const {
  if (!texture || pixels.width <= 0 || pixels.height <= 0) return {1, 1};
  return {(pixels.x + pixels.width) / static_cast<float>(texture->width()),
          (pixels.y + pixels.height) / static_cast<float>(texture->height())};
}

Vector2 Sprite::pixelSize() const {
  if (!texture) return {0, 0};
  if (pixels.width <= 0 || pixels.height <= 0)
    return {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  return {pixels.width, pixels.height};
}

// NaN is caught before clamping and becomes an empty fill.
void Image::setFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : clamp01(amount); }

void Image::draw(const UiElement& element, UiPainter& painter) {
  const Rect2D& r = element.rect;
  if (shadow.color.a > 0 && shadow.sprite.texture) {
    Color shadowShade = shadow.color;
    shadowShade.a *= element.alpha;
    const Rect2D grown{r.x - shadow.spread + shadow.offset.x, r.y - shadow.spread + shadow.offset.y,
                       r.width + 2 * shadow.spread, r.height + 2 * shadow.spread};
    drawSliced(element, painter, grown, shadow.sprite, shadow.borderScale, shadowShade);
  }
  Color shade = UiPainter::shade(*this, element);
  const bool sliceable = sprite.texture && !sprite.border.empty();
  if (type == Type::Filled && fillMethod != FillMethod::Radial360 && sliceable) {
    drawSliced(element, painter, linearFillRect(r), sprite, borderScale, shade);
  } else if (type == Type::Filled) {
    drawFilled(element, painter, shade);
  } else if (type == Type::Sliced && sliceable) {
    drawSliced(element, painter, r, sprite, borderScale, shade);
  } else {
    painter.rect(element, r, sprite.uvMin(), sprite.uvMax(), shade, sprite.texture);
  }
}

Rect2D Image::linearFillRect(const Rect2D& r) const {
  // A linear fill is one rectangle of the unit square, or none at all.
  const FillShape shape = fillShape(fillMethod, fillOrigin, fillClockwise, fillAmount_);
  if (shape.count == 0) return {r.x, r.y, 0, 0};
  const FillPiece& piece = shape.pieces[0];
  return {r.x + piece.a.x * r.width, r.y + piece.a.y * r.height, (piece.b.x - piece.a.x) * r.width,
          (piece.b.y - piece.a.y) * r.height};
}

void Image::drawFilled(const UiElement& element, UiPainter& painter, Color shade) {
  Vector2 uvMin = sprite.uvMin(), uvMax = sprite.uvMax();
  const Rect2D& r = element.rect;
  // Pieces come in unit coordinates, and the same point goes through place and uv. A partial fill
  // therefore uncovers the sprite instead of squeezing it: a piece from (0, 0) to (0.5, 1) shows
  // its left half at normal size.
  auto place = [&](Vector2 unit) { return Vector2{r.x + unit.x * r.width, r.y + unit.y * r.height}; };
  auto uv = [&](Vector2 unit) {
    return Vector2{uvMin.x + unit.x * (uvMax.x - uvMin.x), uvMin.y + unit.y * (uvMax.y - uvMin.y)};
  };
  FillShape shape = fillShape(fillMethod, fillOrigin, fillClockwise, fillAmount_);
  for (int i = 0; i < shape.count; ++i) {
    const FillPiece& piece = shape.pieces[i];
    if (piece.kind == FillPiece::Kind::Rectangle) {
      Vector2 low = place(piece.a), high = place(piece.b);
      painter.rect(element, {low.x, low.y, high.x - low.x, high.y - low.y}, uv(piece.a), uv(piece.b), shade,
                   sprite.texture);
      continue;
    }
    // The quad (b, b, c, a) is drawn as the triangles (b, b, c) and (b, c, a). The second
    // gets the texture coordinates (uvMin), (uvMax) and (uvMin.x, uvMax.y), which are
    // exactly those of b, c and a, because a shares b's x and c's y.
    Corners2D corners{place(piece.b), place(piece.b), place(piece.c), place(piece.a)};
    painter.corners(element, corners, uv(piece.b), uv(piece.c), shade, sprite.texture);
  }
}

}  // namespace engine
