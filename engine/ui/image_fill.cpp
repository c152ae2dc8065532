#include "engine/ui/image_fill.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

namespace {

void addRectangle(FillShape& shape, Vector2 p, Vector2 q) {
  if (shape.count >= static_cast<int>(shape.pieces.size())) return;
  FillPiece& piece = shape.pieces[shape.count++];
  piece.kind = FillPiece::Kind::Rectangle;
  piece.a = {std::min(p.x, q.x), std::min(p.y, q.y)};
  piece.b = {std::max(p.x, q.x), std::max(p.y, q.y)};
}

// A right triangle with its right angle at `corner` and legs to `p` and `q`.
void addTriangle(FillShape& shape, Vector2 corner, Vector2 p, Vector2 q) {
  if (shape.count >= static_cast<int>(shape.pieces.size())) return;
  FillPiece& piece = shape.pieces[shape.count++];
  piece.kind = FillPiece::Kind::Triangle;
  piece.a = corner;
  bool pIsVertical = std::fabs(p.x - corner.x) < std::fabs(p.y - corner.y);
  piece.b = pIsVertical ? p : q;
  piece.c = pIsVertical ? q : p;
}

Vector2 direction(FillOrigin origin) {
  switch (origin) {
    case FillOrigin::Bottom: return {0, -1};
    case FillOrigin::Right: return {1, 0};
    case FillOrigin::Top: return {0, 1};
    case FillOrigin::Left: return {-1, 0};
  }
  return {0, -1};
}

// One quarter of a radial fill. In the quarter's own frame the sweep starts on the axis
// (0, 1) and turns towards (1, 0) by `fraction` of 90 degrees; `start` and `towards` are the
// screen directions of those two axes, each half the square wide.
void addQuarter(FillShape& shape, Vector2 start, Vector2 towards, float fraction) {
  if (fraction <= 0) return;
  const Vector2 centre{0.5f, 0.5f};
  auto at = [&](float across, float along) { return centre + towards * (across * 0.5f) + start * (along * 0.5f); };
  if (fraction >= 1) {
    addRectangle(shape, at(0, 0), at(1, 1));
    return;
  }
  float angle = fraction * 90.0f * kDeg2Rad;
  if (fraction <= 0.5f) {
    // The swept edge meets the outer side: one triangle from the centre.
    addTriangle(shape, at(0, 1), at(0, 0), at(std::tan(angle), 1));
    return;
  }
  // Past the corner: the band beyond the swept edge's end, and the triangle below it.
  float height = std::tan(kPi * 0.5f - angle);
  addRectangle(shape, at(0, height), at(1, 1));
  addTriangle(shape, at(0, height), at(0, 0), at(1, height));
}

}  // namespace

FillShape fillShape(FillMethod method, FillOrigin origin, bool clockwise, float amount) {
  FillShape shape;
  amount = clamp01(amount);
  if (amount <= 0) return shape;
  switch (method) {
    case FillMethod::Horizontal:
      if (origin == FillOrigin::Right)
        addRectangle(shape, {1 - amount, 0}, {1, 1});
      else
        addRectangle(shape, {0, 0}, {amount, 1});
      break;
    case FillMethod::Vertical:
      if (origin == FillOrigin::Top)
        addRectangle(shape, {0, 1 - amount}, {1, 1});
      else
        addRectangle(shape, {0, 0}, {1, amount});
      break;
    case FillMethod::Radial360: {
      Vector2 axis = direction(origin);
      for (int quarter = 0; quarter < 4; ++quarter) {
        // Clockwise on a screen whose y points up turns (x, y) into (y, -x).
        Vector2 next = clockwise ? Vector2{axis.y, -axis.x} : Vector2{-axis.y, axis.x};
        addQuarter(shape, axis, next, amount * 4 - static_cast<float>(quarter));
        axis = next;
      }
      break;
    }
  }
  return shape;
}

}  // namespace engine
