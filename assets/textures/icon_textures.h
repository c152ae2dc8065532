#pragma once
// Small interface icons on a clear background: a coin, an energy bolt, a ball, a star and
// a tick.
#include <string>

#include "engine/render/texture.h"

namespace assets::textures {

enum class Icon { Coin, Energy, Ball, Star, Tick };

engine::TexturePtr makeIcon(Icon icon, int size = 128);
const char* iconName(Icon icon);

}  // namespace assets::textures
