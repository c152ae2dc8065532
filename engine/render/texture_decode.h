#pragma once
// Textures from encoded image bytes (PNG, and the other formats stb_image reads).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

// Refuses images larger than this on either side, so a hostile file cannot exhaust memory.
inline constexpr int kMaxDecodedSide = 8192;

// The decoded texture, or empty (with a log line) when the bytes are not a readable image.
TexturePtr decodeTexture(const std::vector<uint8_t>& bytes, const std::string& name = "");

}  // namespace engine
