#include "engine/ui/image_slice.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Both borders of one axis in the rectangle's units, shrunk together when they overlap.
void fitBorders(float length, float& low, float& high) {
  low = std::isfinite(low) ? std::max(low, 0.0f) : 0;
  high = std::isfinite(high) ? std::max(high, 0.0f) : 0;
  const float both = low + high;
  // Borders of 30 and 10 in a length of 20 give k = 0.5, so they become 15 and 5 and the two inner
  // cut lines meet.
  if (both > length && both > 0) {
    const float k = std::max(length, 0.0f) / both;
    low *= k;
    high *= k;
  }
}

}  // namespace

SliceShape sliceShape(const Rect2D& rect, Vector2 uvMin, Vector2 uvMax, Vector2 spritePixels, const SliceBorder& border,
                      float unitsPerPixel) {
  SliceShape shape;
  const float scale = std::isfinite(unitsPerPixel) && unitsPerPixel > 0 ? unitsPerPixel : 1.0f;
  float left = border.left * scale, right = border.right * scale;
  float bottom = border.bottom * scale, top = border.top * scale;
  fitBorders(rect.width, left, right);
  fitBorders(rect.height, bottom, top);

  // The cut lines across, in the rectangle and in the texture.
  const float x[4] = {rect.x, rect.x + left, rect.x + rect.width - right, rect.x + rect.width};
  const float y[4] = {rect.y, rect.y + bottom, rect.y + rect.height - top, rect.y + rect.height};
  auto uvAt = [](float from, float to, float pixels, float inset) {
    return pixels > 0 ? from + (to - from) * std::clamp(inset / pixels, 0.0f, 1.0f) : from;
  };
  const float u[4] = {uvMin.x, uvAt(uvMin.x, uvMax.x, spritePixels.x, border.left),
                      uvAt(uvMax.x, uvMin.x, spritePixels.x, border.right), uvMax.x};
  const float v[4] = {uvMin.y, uvAt(uvMin.y, uvMax.y, spritePixels.y, border.bottom),
                      uvAt(uvMax.y, uvMin.y, spritePixels.y, border.top), uvMax.y};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      const float width = x[column + 1] - x[column], height = y[row + 1] - y[row];
      if (width <= 0 || height <= 0) continue;
      shape.pieces[shape.count++] = {
          {x[column], y[row], width, height}, {u[column], v[row]}, {u[column + 1], v[row + 1]}};
    }
  return shape;
}

}  // namespace engine
