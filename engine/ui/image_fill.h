#pragma once
// The shape of a partly filled image, in the unit square of the image (0,0 bottom-left).
// Every piece is either an axis-aligned rectangle or a right triangle whose legs are
// axis-aligned: both map their texture exactly onto a quad of the draw list (a triangle as
// a quad with two equal corners, see Image::draw).
#include <array>

#include "engine/math/vector2.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where the fill starts: horizontal fills use Left or Right, vertical ones Bottom or Top,
// radial ones any of the four (the sweep starts from that edge's midpoint).
enum class FillOrigin { Bottom, Right, Top, Left };

struct FillPiece {
  enum class Kind { Rectangle, Triangle } kind = Kind::Rectangle;
  // Rectangle: a is the lower-left, b the upper-right corner.
  // Triangle: a is the right-angle corner, b shares its x, c shares its y.
  Vector2 a, b, c;
};

struct FillShape {
  std::array<FillPiece, 8> pieces;
  int count = 0;
};

// `amount` is clamped to 0..1; 0 gives no piece, 1 the whole square.
FillShape fillShape(FillMethod method, FillOrigin origin, bool clockwise, float amount);

}  // namespace engine
