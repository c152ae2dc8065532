/*
 * Paints a club's two colours and pattern twice: on a repeating sheet whose rows hold shorts,
 * shirt and sleeves, and on a small front view of a shirt. Both functions give paint a lambda that
 * returns the colour at (u, v), and both take the shirt's pattern from shirtColour, so a change
 * there shows in both.
 */
#include "assets/textures/kit_textures.h"

#include <cmath>

#include "assets/textures/texture_paint.h"

namespace assets::textures {

using engine::Color;

namespace {

// The pattern's colour at a point of the shirt, (u, v) both 0..1 over the shirt's area.
Color shirtColour(float u, float v, Color primary, Color secondary, KitPattern pattern) {
  switch (pattern) {
    case KitPattern::Plain: return primary;
    // Ten bands across: u 0.25 gives 2, even, so primary; u 0.35 gives 3, so secondary.
    case KitPattern::Stripes: return static_cast<int>(u * 10) % 2 == 0 ? primary : secondary;
    case KitPattern::Hoops: return static_cast<int>(v * 7) % 2 == 0 ? primary : secondary;
    case KitPattern::Halves: return u < 0.5f ? primary : secondary;
    // The factor turns u - v into the distance from the diagonal u = v, so the sash is 0.18 wide.
    case KitPattern::Sash: return std::fabs((u - v) * 0.7071f) < 0.09f ? secondary : primary;
    // The body stays plain here; both callers colour the sleeves themselves.
    case KitPattern::Sleeves: return primary;
  }
  return primary;
}

}  // namespace

engine::TexturePtr makeKitTexture(const std::string& name, Color primary, Color secondary, KitPattern pattern) {
  auto t = paint(256, 256, name, [=](float u, float v) {
    if (v < kKitShortsTop) {
      Color shorts = pattern == KitPattern::Plain ? secondary : mix(secondary, Color::black(), 0.1f);
      if (v > kKitShortsTop - 0.02f) shorts = primary;  // waistband
      return grain(shorts, u, v, 0.04f, 7);
    }
    if (v >= kKitSleevesBottom) {
      Color sleeve = pattern == KitPattern::Sleeves ? secondary : primary;
      if (v < kKitSleevesBottom + 0.015f) sleeve = secondary;  // cuff
      return grain(sleeve, u, v, 0.04f, 8);
    }
    // Stretches the shirt's own rows to 0..1 so that a pattern fills them: v 0.6 gives sv 0.5,
    // which is hoop 3, in secondary. The collar, above sv 0.95, starts at v 0.87.
    float sv = (v - kKitShortsTop) / (kKitSleevesBottom - kKitShortsTop);
    if (sv > 0.95f) return secondary;  // collar
    return grain(shirtColour(u, sv, primary, secondary, pattern), u, v, 0.05f, 9);
  });
  t->wrap = engine::Texture::Wrap::Repeat;
  return t;
}

engine::TexturePtr makeKitIcon(const std::string& name, Color primary, Color secondary, KitPattern pattern) {
  using engine::Vector2;
  // A shirt seen from the front: body, sleeves and a V collar, lit from the left.
  const std::vector<Vector2> shirt = {{0.3f, 0.08f},  {0.7f, 0.08f}, {0.7f, 0.6f},  {0.8f, 0.5f},  {0.95f, 0.68f},
                                      {0.74f, 0.9f},  {0.6f, 0.92f}, {0.5f, 0.84f}, {0.4f, 0.92f}, {0.26f, 0.9f},
                                      {0.05f, 0.68f}, {0.2f, 0.5f},  {0.3f, 0.6f}};
  const std::vector<Vector2> collar = {{0.42f, 0.92f}, {0.5f, 0.8f}, {0.58f, 0.92f}, {0.5f, 0.86f}};
  const float soft = 1.0f / 128;
  return paint(128, 128, name, [=](float u, float v) {
    Vector2 p{u, v};
    bool sleeve = u < 0.3f || u > 0.7f;
    // The body's u from 0.3 to 0.7 is rescaled to 0..1 and so holds all ten stripes; v is passed
    // unscaled, so hoops are counted over the icon's whole height.
    Color cloth = sleeve ? (pattern == KitPattern::Sleeves ? secondary : primary)
                         : shirtColour((u - 0.3f) / 0.4f, v, primary, secondary, pattern);
    if (u > 0.3f && u < 0.38f) cloth = mix(cloth, Color::white(), 0.25f);
    Color c = Color::clear();
    layer(c, polygonDistance(p, shirt), cloth, soft);
    layer(c, polygonDistance(p, collar), secondary, soft);
    return c;
  });
}

}  // namespace assets::textures
