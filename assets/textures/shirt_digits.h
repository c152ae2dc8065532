#pragma once
// The strip of shirt digits 0 to 9. A number material shows a window of the strip,
// kDigitWindow wide and tall, placed by the shirt-number texture offsets of the game
// manager: the offsets that pick digit d put it at the window's centre (one-digit numbers,
// both materials the same), a little right of it (the right digit) or left of it (the
// left digit), so that two overlaid materials read as a two-digit number.
#include <string>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/render/texture.h"

namespace assets::textures {

inline constexpr engine::Vector2 kDigitWindow{0.1f, 0.82f};
// Where digit d sits along the strip (its centre's u) and how wide a glyph is.
float digitCentre(int digit);
inline constexpr float kDigitGlyphWidth = 0.028f;

engine::TexturePtr makeShirtDigitStrip(const std::string& name, engine::Color ink);

}  // namespace assets::textures
