/*
 * Each shape is painted pixel by pixel from its distance to a box edge, negative inside, which
 * becomes alpha or shade. The border functions size the textures too, so a caller must slice with
 * the border from the same radius, rim, lip or blur, or the corners stretch.
 */
#include "assets/textures/ui_textures.h"

#include <algorithm>

#include "assets/textures/texture_paint.h"
#include "engine/math/mathf.h"

namespace assets::textures {

using engine::Color;
using engine::Vector2;

namespace {

// A texture with a border on every side and two pixels of middle to stretch.
int sideFor(int border) { return 2 * border + 2; }

}  // namespace

// The extra 1 is the clear margin: radius 24 and rim 3 give 25, so a side of 52 with two
// stretchable pixels.
int roundedBorder(const RoundedShape& shape) { return std::max({shape.radius, shape.rim + shape.lip, 1}) + 1; }

engine::TexturePtr makeRoundedRect(const std::string& name, const RoundedShape& shape) {
  const int side = sideFor(roundedBorder(shape));
  const float size = static_cast<float>(side);
  const float radius = static_cast<float>(std::max(shape.radius, 0));
  const float rim = static_cast<float>(std::max(shape.rim, 0)), lip = static_cast<float>(std::max(shape.lip, 0));
  // One pixel of margin, so the outer edge is smoothed on both sides of it.
  return paint(side, side, name, [=](float u, float v) {
    const Vector2 p{u * size, v * size};
    const float outer = boxDistance(p, {1, 1}, {size - 1, size - 1}, radius);
    // v runs upwards, so the lip raises only the bottom edge. Taking the rim off the radius keeps
    // both curves concentric (24 - 3 = 21); a rim wider than the radius leaves square inner
    // corners.
    const float inner =
        boxDistance(p, {1 + rim, 1 + rim + lip}, {size - 1 - rim, size - 1 - rim}, std::max(radius - rim, 0.0f));
    Color c = mix(shape.rimShade, Color::white(), coverage(inner, 1));
    c.a = coverage(outer, 1);
    return c;
  });
}

int shadowBorder(int radius, int blur) {
  blur = std::max(blur, 1);
  // The corner ends at blur + radius, the inward fade at 2 * blur. Radius 4 with blur 10 needs 20,
  // not 14, or the stretched middle would still be fading.
  return std::max(std::max(radius, 0) + blur, 2 * blur);
}

engine::TexturePtr makeRoundedShadow(const std::string& name, int radius, int blur) {
  const int side = sideFor(shadowBorder(radius, blur));
  const float size = static_cast<float>(side), soft = static_cast<float>(std::max(blur, 1));
  const float round = static_cast<float>(std::max(radius, 0));
  return paint(side, side, name, [=](float u, float v) {
    const float d = boxDistance({u * size, v * size}, {soft, soft}, {size - soft, size - soft}, round);
    Color c = Color::white();
    // Alpha is 1 at d = -soft, a half on the edge and 0 at d = soft, which is the texture's own
    // border.
    c.a = 1 - engine::smoothStep(0, 1, (d + soft) / (2 * soft));
    return c;
  });
}

engine::TexturePtr makeVerticalGradient(const std::string& name, Color top, Color bottom) {
  return paint(4, 256, name, [=](float, float v) { return mix(bottom, top, v); });
}

}  // namespace assets::textures
