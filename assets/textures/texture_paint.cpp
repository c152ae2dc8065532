/*
 * Turns a function of (u, v) into a texture and supplies the shape arithmetic such functions need.
 * A shape is a signed distance; layer converts it to coverage through coverage and blends the
 * colour with over. Apart from the texture that paint creates and the canvas that layer changes,
 * the functions only compute from their arguments.
 */
#include "assets/textures/texture_paint.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace assets::textures {

using engine::Color;
using engine::Vector2;

engine::TexturePtr paint(int width, int height, const std::string& name, const Shader& shader) {
  auto t = std::make_shared<engine::Texture>(width, height, name);
  uint32_t* px = t->data();
  for (int y = 0; y < t->height(); ++y)
    for (int x = 0; x < t->width(); ++x)
      px[static_cast<size_t>(y) * t->width() + x] = shader((x + 0.5f) / t->width(), (y + 0.5f) / t->height()).rgba32();
  t->touch();
  return t;
}

float hashNoise(int x, int y, uint32_t seed) {
  // The casts to unsigned make negative coordinates and overflowing products wrap in a defined
  // way, so the result repeats.
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // The low 24 bits fit a float exactly, so both 0 and 1 can occur.
  return (h & 0xffffff) / static_cast<float>(0xffffff);
}

Color grain(Color base, float u, float v, float amount, uint32_t seed, int cells) {
  // Points in one cell share a value, stretched here to -1 to 1. With amount 0.1 the colour is
  // scaled by 0.9 to 1.1.
  float n = hashNoise(static_cast<int>(u * cells), static_cast<int>(v * cells), seed) * 2 - 1;
  float k = 1 + n * amount;
  return {engine::clamp01(base.r * k), engine::clamp01(base.g * k), engine::clamp01(base.b * k), base.a};
}

Color mix(Color a, Color b, float t) { return Color::lerp(a, b, t); }

float coverage(float signedDistance, float soft) {
  // Without a soft width the edge is hard, which also avoids dividing by zero.
  if (soft <= 0) return signedDistance <= 0 ? 1.0f : 0.0f;
  // The edge itself gets 0.5. With soft = 0.01, full cover is reached 0.005 inside and none is
  // left 0.005 outside.
  return engine::clamp01(0.5f - signedDistance / soft);
}

bool insidePolygon(Vector2 p, const std::vector<Vector2>& polygon) {
  bool inside = false;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Vector2 a = polygon[i], b = polygon[j];
    // An edge counts only if its ends lie on different sides of p.y, so b.y - a.y is never zero
    // here.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

float distanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
  Vector2 ab{b.x - a.x, b.y - a.y}, ap{p.x - a.x, p.y - a.y};
  float len2 = ab.x * ab.x + ab.y * ab.y;
  // When a and b coincide, t stays 0 and the result is the distance to that point.
  float t = len2 > 0 ? engine::clamp01((ap.x * ab.x + ap.y * ab.y) / len2) : 0;
  float dx = ap.x - ab.x * t, dy = ap.y - ab.y * t;
  return std::sqrt(dx * dx + dy * dy);
}

float circleDistance(Vector2 p, Vector2 centre, float radius) {
  return std::hypot(p.x - centre.x, p.y - centre.y) - radius;
}

float boxDistance(Vector2 p, Vector2 low, Vector2 high, float radius) {
  const float halfX = (high.x - low.x) * 0.5f, halfY = (high.y - low.y) * 0.5f;
  // `high` must not be less than `low`, since std::clamp needs ordered limits.
  radius = std::clamp(radius, 0.0f, std::min(halfX, halfY));
  const float qx = std::fabs(p.x - (low.x + halfX)) - (halfX - radius);
  const float qy = std::fabs(p.y - (low.y + halfY)) - (halfY - radius);
  return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

float polygonDistance(Vector2 p, const std::vector<Vector2>& polygon) {
  float nearest = std::numeric_limits<float>::max();
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
    nearest = std::min(nearest, distanceToSegment(p, polygon[j], polygon[i]));
  return insidePolygon(p, polygon) ? -nearest : nearest;
}

Color over(Color below, Color above) {
  const float a = above.a + below.a * (1 - above.a);
  // Nothing visible in either colour; returning here keeps the division by a valid.
  if (a <= 0) return Color::clear();
  auto channel = [&](float top, float bottom) { return (top * above.a + bottom * below.a * (1 - above.a)) / a; };
  return {channel(above.r, below.r), channel(above.g, below.g), channel(above.b, below.b), a};
}

void layer(Color& canvas, float signedDistance, Color colour, float soft) {
  colour.a *= coverage(signedDistance, soft);
  if (colour.a > 0) canvas = over(canvas, colour);
}

}  // namespace assets::textures
