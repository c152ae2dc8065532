/*
 * Paints skin and boots as functions from a texel's (u, v) to a colour. The tests run in order and
 * the first match returns, so pupils, brows and lips win over the skin beneath.
 */
#include "assets/textures/body_textures.h"

#include <cmath>

#include "assets/textures/texture_paint.h"

namespace assets::textures {

using engine::Color;

engine::TexturePtr makeSkinTexture(const std::string& name, Color tone) {
  const Color dark = mix(tone, Color::black(), 0.55f);
  const Color lips = mix(tone, Color::bytes(150, 40, 40), 0.35f);
  return paint(128, 128, name, [=](float u, float v) {
    Color skin = grain(tone, u, v, 0.03f, 3);
    if (v < kSkinFaceBottom) return skin;
    // The face around u = 0 (and u = 1, where the head's seam wraps).
    float fu = u > 0.5f ? u - 1 : u;
    // Rescales the upper half to 0..1: the eyes at fv 0.56 land at v = 0.5 + 0.56 * 0.5 = 0.78.
    float fv = (v - kSkinFaceBottom) / (1 - kSkinFaceBottom);
    for (float side : {-1.0f, 1.0f}) {
      float dx = (fu - side * 0.055f) / 0.022f, dy = (fv - 0.56f) / 0.05f;
      if (dx * dx + dy * dy < 1) return dx * dx + dy * dy < 0.35f ? Color::bytes(35, 25, 20) : Color::white();
      if (std::fabs(fu - side * 0.055f) < 0.035f && std::fabs(fv - 0.66f) < 0.015f) return dark;  // brows
    }
    if (std::fabs(fu) < 0.045f && std::fabs(fv - 0.36f) < 0.02f) return lips;
    return skin;
  });
}

engine::TexturePtr makeBootsTexture(const std::string& name, Color base, Color stripe, Color sole) {
  return paint(64, 64, name, [=](float u, float v) {
    if (v < 0.2f) return sole;
    // The stripe slants: its centre climbs from v 0.3 at u = 0 to v 0.7 at u = 1.
    float band = std::fabs(v - 0.5f - (u - 0.5f) * 0.4f);
    if (band < 0.07f) return stripe;
    return grain(base, u, v, 0.06f, 5, 32);
  });
}

}  // namespace assets::textures
