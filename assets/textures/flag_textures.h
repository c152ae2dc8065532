#pragma once
// Flags of the five countries of the game, by their names in the game: "España",
// "Alemania", "Francia", "Italia", "Inglaterra".
#include <array>
#include <string>

#include "engine/render/texture.h"

namespace assets::textures {

inline const std::array<std::string, 5> kFlagCountries = {"España", "Alemania", "Francia", "Italia", "Inglaterra"};

// The flag, or empty (with a log line) for a country the game does not know.
engine::TexturePtr makeFlag(const std::string& country);

}  // namespace assets::textures
