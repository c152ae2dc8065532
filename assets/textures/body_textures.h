#pragma once
// The skin and the boots of the footballer figure.
#include <string>

#include "engine/math/color.h"
#include "engine/render/texture.h"

namespace assets::textures {

// The upper half of a skin texture is the head (a face looking along u = 0), the lower
// half plain skin for arms and legs.
inline constexpr float kSkinFaceBottom = 0.5f;

engine::TexturePtr makeSkinTexture(const std::string& name, engine::Color tone);
// Boots with a coloured side stripe and a sole; the sole is the band below v 0.2.
engine::TexturePtr makeBootsTexture(const std::string& name, engine::Color base, engine::Color stripe,
                                    engine::Color sole);

}  // namespace assets::textures
