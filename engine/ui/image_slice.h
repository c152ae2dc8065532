#pragma once
// The nine pieces of a sliced image: the corners keep the border's size, the edges stretch
// along one axis and the middle along both, so a rounded shape keeps its radius at any size.
// Borders too big for the rectangle shrink in proportion, as a pill does when it is short.
#include <array>

#include "engine/math/vector2.h"
#include "engine/render/draw2d.h"

namespace engine {

// Widths of the border, in pixels of the sprite.
struct SliceBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

struct SlicePiece {
  Rect2D rect;
  Vector2 uvMin, uvMax;
};

struct SliceShape {
  std::array<SlicePiece, 9> pieces;
  int count = 0;
};

// `spritePixels`: the sprite's size in pixels, so that the border maps to its texture
// coordinates; `unitsPerPixel`: the border's size in the rectangle's units per pixel.
// Pieces without area are left out.
SliceShape sliceShape(const Rect2D& rect, Vector2 uvMin, Vector2 uvMax, Vector2 spritePixels, const SliceBorder& border,
                      float unitsPerPixel = 1);

}  // namespace engine
