#include "assets/textures/net_texture.h"

#include <algorithm>
#include <cmath>

#include "assets/textures/texture_paint.h"

namespace assets::textures {

engine::TexturePtr makeNetTexture(const std::string& name) {
  constexpr float kCord = 0.09f;  // half a cord's width, as a share of the mesh
  auto t = paint(32, 32, name, [](float u, float v) {
    const float edge = std::min({u, 1 - u, v, 1 - v});
    return engine::Color{1, 1, 1, coverage(edge - kCord, 0.06f) * 0.9f};
  });
  t->wrap = engine::Texture::Wrap::Repeat;
  return t;
}

}  // namespace assets::textures
