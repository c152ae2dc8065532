#include "assets/textures/rounded_panel.h"

#include <algorithm>
#include <cmath>

#include "assets/textures/texture_paint.h"
#include "engine/math/mathf.h"

namespace assets::textures {

engine::TexturePtr makeRoundedPanel(int width, int height, const PanelLook& look, const std::string& name) {
  const float w = static_cast<float>(std::max(width, 1)), h = static_cast<float>(std::max(height, 1));
  // The shape stands `shadow` texels above the bottom edge; its shadow lies under it.
  const float bodyHeight = h - look.shadow;
  const float r = std::min({look.radius, w / 2, bodyHeight / 2});
  auto distance = [=](float x, float y) {
    const float qx = std::abs(x - w / 2) - (w / 2 - r), qy = std::abs(y - bodyHeight / 2) - (bodyHeight / 2 - r);
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
  };
  return paint(width, height, name, [=](float u, float v) {
    const float x = u * w, y = v * h - look.shadow;
    const float d = distance(x, y);
    engine::Color c = mix(look.bottom, look.top, engine::clamp01(y / std::max(bodyHeight, 1.0f)));
    // The highlight fades in over the top band of the shape.
    if (look.highlight) {
      const float band = std::min(bodyHeight * 0.4f, 50.0f);
      c = mix(c, engine::Color::white(), 0.07f * engine::clamp01((y - (bodyHeight - band)) / band));
    }
    if (look.rimWidth > 0) c = mix(c, look.rim, engine::clamp01(d + look.rimWidth + 0.5f));
    const float body = coverage(d, 1.0f) * c.a;
    const float shade = look.shadow > 0 ? 0.3f * coverage(distance(x, y + look.shadow), look.shadow) : 0.0f;
    // The shape over its shadow.
    const float alpha = body + shade * (1 - body);
    if (alpha <= 0) return engine::Color::clear();
    return engine::Color{c.r * body / alpha, c.g * body / alpha, c.b * body / alpha, alpha};
  });
}

}  // namespace assets::textures
