#pragma once
// Club kits: a shirt in two colours and a pattern, with shorts below, laid out for the
// footballer figure; and the kit's icon, a shirt on a clear background.
#include <string>

#include "engine/math/color.h"
#include "engine/render/texture.h"

namespace assets::textures {

enum class KitPattern { Plain, Stripes, Hoops, Halves, Sash, Sleeves };

// Rows of the kit texture below this v are the shorts, the rest the shirt; the figure's
// sleeves use the band from kKitSleevesBottom up.
inline constexpr float kKitShortsTop = 0.3f;
inline constexpr float kKitSleevesBottom = 0.9f;

engine::TexturePtr makeKitTexture(const std::string& name, engine::Color primary, engine::Color secondary,
                                  KitPattern pattern);
engine::TexturePtr makeKitIcon(const std::string& name, engine::Color primary, engine::Color secondary,
                               KitPattern pattern);

}  // namespace assets::textures
