#include "assets/textures/rounded_panel.h"

#include <algorithm>
#include <cmath>

#include "assets/textures/texture_paint.h"
#include "engine/math/mathf.h"

namespace assets::textures {

namespace {

// The look of one row of the shape's inside: the gradient and the highlight at that height.
engine::Color rowColour(const PanelLook& look, float y, float bodyHeight) {
  engine::Color c = mix(look.bottom, look.top, engine::clamp01(y / std::max(bodyHeight, 1.0f)));
  if (look.highlight) {
    // The highlight fades in over the top band of the shape.
    const float band = std::min(bodyHeight * 0.4f, 50.0f);
    c = mix(c, engine::Color::white(), 0.07f * engine::clamp01((y - (bodyHeight - band)) / band));
  }
  return c;
}

}  // namespace

engine::TexturePtr makeRoundedPanel(int width, int height, const PanelLook& look, const std::string& name) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  // The shape stands `shadow` texels above the bottom edge; its shadow lies under it.
  const float bodyHeight = h - look.shadow;
  const float r = std::min({look.radius, w / 2, bodyHeight / 2});
  auto distance = [=](float x, float y) {
    const float qx = std::abs(x - w / 2) - (w / 2 - r), qy = std::abs(y - bodyHeight / 2) - (bodyHeight / 2 - r);
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
  };
  // Texels further inside than this are the row's colour alone: no edge, rim or shadow.
  const float inner = look.rimWidth + 1.5f;

  auto texture = std::make_shared<engine::Texture>(width, height, name);
  uint32_t* px = texture->data();
  for (int row = 0; row < height; ++row) {
    const float y = row + 0.5f - look.shadow;
    const engine::Color inside = rowColour(look, y, bodyHeight);
    const uint32_t plain = inside.rgba32();
    for (int column = 0; column < width; ++column) {
      const float x = column + 0.5f;
      const float d = distance(x, y);
      uint32_t& out = px[static_cast<size_t>(row) * width + column];
      if (d < -inner) {
        out = plain;
        continue;
      }
      engine::Color c = inside;
      if (look.rimWidth > 0) c = mix(c, look.rim, engine::clamp01(d + look.rimWidth + 0.5f));
      const float body = coverage(d, 1.0f) * c.a;
      const float shade = look.shadow > 0 ? 0.3f * coverage(distance(x, y + look.shadow), look.shadow) : 0.0f;
      // The shape over its shadow.
      const float alpha = body + shade * (1 - body);
      out = alpha <= 0 ? engine::Color::clear().rgba32()
                       : engine::Color{c.r * body / alpha, c.g * body / alpha, c.b * body / alpha, alpha}.rgba32();
    }
  }
  texture->touch();
  return texture;
}

}  // namespace assets::textures
