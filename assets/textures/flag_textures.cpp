/*
 * Picks a pixel shader by the country's name, three bands along u or v or a cross, and has paint
 * run it into a 3:2 texture; a name without a match paints nothing.
 */
#include "assets/textures/flag_textures.h"

#include <cmath>

#include "engine/base/log.h"
#include "assets/textures/texture_paint.h"

namespace assets::textures {

using engine::Color;

namespace {

// Each limit belongs to the band after it: t equal to firstEnd already gives b.
Color bands(float t, Color a, Color b, Color c, float firstEnd = 1 / 3.0f, float secondEnd = 2 / 3.0f) {
  return t < firstEnd ? a : (t < secondEnd ? b : c);
}

}  // namespace

engine::TexturePtr makeFlag(const std::string& country) {
  const Color red = Color::bytes(200, 16, 46), white = Color::white();
  Shader shader;
  if (country == "España") {
    const Color yellow = Color::bytes(255, 196, 0), spainRed = Color::bytes(198, 11, 30);
    shader = [=](float, float v) { return bands(v, spainRed, yellow, spainRed, 0.25f, 0.75f); };
  } else if (country == "Alemania") {
    const Color gold = Color::bytes(255, 206, 0), black = Color::black(), germanRed = Color::bytes(221, 0, 0);
    // v grows upwards, so 1 - v puts black on top, where v is above 2/3, and gold at the foot.
    shader = [=](float, float v) { return bands(1 - v, black, germanRed, gold); };
  } else if (country == "Francia") {
    const Color blue = Color::bytes(0, 35, 149), frenchRed = Color::bytes(237, 41, 57);
    shader = [=](float u, float) { return bands(u, blue, white, frenchRed); };
  } else if (country == "Italia") {
    const Color green = Color::bytes(0, 146, 70), italianRed = Color::bytes(206, 43, 55);
    shader = [=](float u, float) { return bands(u, green, white, italianRed); };
  } else if (country == "Inglaterra") {
    shader = [=](float u, float v) {
      // The texture is 96 by 64, so the upright's half-width shrinks by 2/3 in u: 0.0667 * 96 and
      // 0.1 * 64 both come to 6.4 pixels.
      bool cross = std::fabs(u - 0.5f) < 0.1f * 2 / 3 || std::fabs(v - 0.5f) < 0.1f;
      return cross ? red : white;
    };
  } else {
    engine::log::warning("no flag for the country " + country);
    return nullptr;
  }
  return paint(96, 64, "Bandera" + country, shader);
}

}  // namespace assets::textures
