/*
 * Paints a white chevron whose alpha comes from the distance to two line segments that meet at the
 * tip.
 */
#include "assets/textures/arrow_texture.h"

#include <algorithm>

#include "assets/textures/texture_paint.h"

namespace assets::textures {

engine::TexturePtr makeArrowIcon(const std::string& name, int size) {
  const engine::Vector2 left{0.14f, 0.68f}, tip{0.5f, 0.3f}, right{0.86f, 0.68f};
  // The max keeps a size of zero from dividing by zero.
  const float soft = 1.5f / std::max(size, 1);
  return paint(size, size, name, [=](float u, float v) {
    const engine::Vector2 p{u, v};
    const float d = std::min(distanceToSegment(p, left, tip), distanceToSegment(p, tip, right));
    return engine::Color{1, 1, 1, coverage(d - 0.09f, soft)};
  });
}

}  // namespace assets::textures
