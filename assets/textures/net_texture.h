#pragma once
// One mesh of a goal net: white cords along its four edges on a clear middle. The texture
// repeats, so a material's texture scale gives the number of meshes across a net.
#include <string>

#include "engine/render/texture.h"

namespace assets::textures {

engine::TexturePtr makeNetTexture(const std::string& name);

}  // namespace assets::textures
