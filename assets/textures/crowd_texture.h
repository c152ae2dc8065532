#pragma once
// The stands: a crowd atlas of four rows, each a quarter of the height, showing the same
// people in four moments of a cheer, so that stepping the texture offset by a quarter
// animates them: a material shows one row with a texture scale of (columns, 0.25). The
// texture repeats, so an offset of 1 shows the first row again.
#include <string>

#include "engine/render/texture.h"

namespace assets::textures {

inline constexpr int kCrowdRows = 4;

engine::TexturePtr makeCrowdAtlas(const std::string& name);

}  // namespace assets::textures
