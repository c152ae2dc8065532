#include "assets/textures/shirt_digits.h"

#include <array>
#include <cmath>

#include "assets/textures/texture_paint.h"

namespace assets::textures {

using engine::Color;

float digitCentre(int digit) {
  // Half a window right of the mean of the four offsets that pick each digit.
  static constexpr std::array<float, 10> kCentres = {0.1433f, 0.2425f, 0.3288f, 0.4215f, 0.5138f,
                                                     0.6083f, 0.6990f, 0.7935f, 0.8840f, 0.9770f};
  return digit >= 0 && digit <= 9 ? kCentres[digit] : -1;
}

namespace {

// Seven segments a (top) b c (right, top to bottom) d (bottom) e f (left, bottom to top) g (middle).
constexpr std::array<uint8_t, 10> kSegments = {0b0111111, 0b0000110, 0b1011011, 0b1001111, 0b1100110,
                                               0b1101101, 0b1111101, 0b0000111, 0b1111111, 0b1101111};

bool segmentAt(int digit, float x, float y) {
  constexpr float tx = 0.3f, ty = 0.12f;  // stroke thickness across the glyph's width and height
  uint8_t s = kSegments[digit];
  bool left = x<tx, right = x> 1 - tx, upper = y > 0.5f;
  bool top = y > 1 - ty, bottom = y < ty, middle = std::fabs(y - 0.5f) < ty / 2;
  return ((s & 1) && top) || ((s & 2) && right && upper) || ((s & 4) && right && !upper) || ((s & 8) && bottom) ||
         ((s & 16) && left && !upper) || ((s & 32) && left && upper) || ((s & 64) && middle);
}

}  // namespace

engine::TexturePtr makeShirtDigitStrip(const std::string& name, Color ink) {
  constexpr float kBottom = 0.18f, kTop = 0.82f;
  return paint(1024, 128, name, [=](float u, float v) {
    if (v < kBottom || v > kTop) return Color::clear();
    for (int d = 0; d <= 9; ++d) {
      float x = (u - (digitCentre(d) - kDigitGlyphWidth / 2)) / kDigitGlyphWidth;
      if (x >= 0 && x <= 1) return segmentAt(d, x, (v - kBottom) / (kTop - kBottom)) ? ink : Color::clear();
    }
    return Color::clear();
  });
}

}  // namespace assets::textures
