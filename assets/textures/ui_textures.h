#pragma once
// The interface's shapes, painted in code to be drawn sliced (engine::Image::Type::Sliced
// with the border given here), so a corner keeps its radius at any size: a white rounded
// rectangle with a darker rim, tinted by the image's colour; the soft shadow of one; and the
// background's vertical gradient. Sizes are in pixels, one per canvas unit of the reference.
#include <string>

#include "engine/math/color.h"
#include "engine/render/texture.h"

namespace assets::textures {

struct RoundedShape {
  int radius = 24;
  int rim = 3;                                  // on the sides and the top
  int lip = 0;                                  // more rim along the bottom: the edge a button stands on
  engine::Color rimShade{0.7f, 0.7f, 0.7f, 1};  // multiplies the image's colour there
};

// The border to slice a rounded rectangle by, the same on every side.
int roundedBorder(const RoundedShape& shape);
engine::TexturePtr makeRoundedRect(const std::string& name, const RoundedShape& shape);

// A rounded rectangle's shadow, fading over `blur` pixels on either side of its edge; drawn
// grown by `blur` on every side, its half-dark edge lies on the rectangle's edge.
int shadowBorder(int radius, int blur);
engine::TexturePtr makeRoundedShadow(const std::string& name, int radius, int blur);

engine::TexturePtr makeVerticalGradient(const std::string& name, engine::Color top, engine::Color bottom);

}  // namespace assets::textures
