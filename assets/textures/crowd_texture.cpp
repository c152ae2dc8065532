#include "assets/textures/crowd_texture.h"

#include <cmath>

#include "assets/textures/texture_paint.h"

namespace assets::textures {

using engine::Color;

namespace {

constexpr int kPeople = 24;  // across one row
const Color kShirts[] = {Color::bytes(200, 40, 40),  Color::bytes(240, 240, 240), Color::bytes(40, 80, 190),
                         Color::bytes(240, 200, 40), Color::bytes(30, 30, 30),    Color::bytes(40, 150, 70)};
const Color kSkins[] = {Color::bytes(240, 200, 170), Color::bytes(200, 150, 110), Color::bytes(120, 80, 55)};

}  // namespace

engine::TexturePtr makeCrowdAtlas(const std::string& name) {
  const Color stand = Color::bytes(55, 58, 66);
  auto t = paint(512, 512, name, [=](float u, float v) {
    int row = std::min(static_cast<int>(v * kCrowdRows), kCrowdRows - 1);
    float y = v * kCrowdRows - row;  // 0..1 within the row
    int person = std::min(static_cast<int>(u * kPeople), kPeople - 1);
    float x = u * kPeople - person - 0.5f;  // -0.5..0.5 across the person
    float phase = hashNoise(person, 0, 11);
    // How high the arms are in this row's moment; each person a little out of step.
    float lift = 0.5f + 0.5f * std::sin((row / static_cast<float>(kCrowdRows) + phase * 0.5f) * 2 * engine::kPi);
    float bob = lift * 0.06f;
    Color shirt = kShirts[static_cast<int>(hashNoise(person, 1, 12) * 6) % 6];
    Color skin = kSkins[static_cast<int>(hashNoise(person, 2, 13) * 3) % 3];
    float headY = 0.72f + bob;
    float dx = x / 0.16f, dy = (y - headY) / 0.1f;
    if (dx * dx + dy * dy < 1) return skin;
    if (std::fabs(x) < 0.26f && y > 0.12f && y < 0.62f + bob) return shirt;
    // Arms: from the shoulders out and up by `lift`.
    for (float side : {-1.0f, 1.0f}) {
      float ax = x * side - 0.26f;
      float armTop = 0.6f + bob + lift * 0.32f;
      if (ax > 0 && ax < 0.12f && y > 0.45f + bob && y < armTop) return y > armTop - 0.07f ? skin : shirt;
    }
    return grain(stand, u, v, 0.08f, 14, 128);
  });
  t->wrap = engine::Texture::Wrap::Repeat;
  return t;
}

}  // namespace assets::textures
