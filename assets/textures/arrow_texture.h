#pragma once
// A white chevron pointing down on a clear background, to point at a button below it.
#include <string>

#include "engine/render/texture.h"

namespace assets::textures {

engine::TexturePtr makeArrowIcon(const std::string& name, int size = 64);

}  // namespace assets::textures
