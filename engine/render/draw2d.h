#pragma once
// The 2D draw list: what the UI hands to the render backend each frame, in draw order.
// Coordinates are screen pixels from the bottom-left corner.
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/render/texture.h"

namespace engine {

struct Rect2D {
  float x = 0, y = 0, width = 0, height = 0;
  bool contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

struct Quad2D {
  // Corners in the order bottom-left, bottom-right, top-right, top-left (allows rotation).
  Vector2 corners[4];
  Vector2 uvMin{0, 0}, uvMax{1, 1};
  Color color = Color::white();
  TexturePtr texture;  // empty: a plain coloured quad
  bool hasClip = false;
  Rect2D clip;  // pixels outside are not drawn
};

class DrawList2D {
 public:
  void clear() { quads_.clear(); }
  void add(const Quad2D& q) { quads_.push_back(q); }
  const std::vector<Quad2D>& quads() const { return quads_; }

 private:
  std::vector<Quad2D> quads_;
};

}  // namespace engine
