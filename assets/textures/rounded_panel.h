#pragma once
// Rounded rectangles for cards and buttons, painted at the size they are shown so that a
// corner keeps its radius: a fill that may run from one colour at the top to another at
// the bottom, a rim, a soft highlight along the top edge and a shadow under it.
#include <string>

#include "engine/math/color.h"
#include "engine/render/texture.h"

namespace assets::textures {

struct PanelLook {
  engine::Color top;
  engine::Color bottom;
  engine::Color rim = engine::Color::clear();
  float radius = 24;     // in texels
  float rimWidth = 0;    // in texels
  bool highlight = false;
  float shadow = 0;      // texels of soft shadow below the shape, inside the texture
};

engine::TexturePtr makeRoundedPanel(int width, int height, const PanelLook& look, const std::string& name);

}  // namespace assets::textures
