/*
 * Turns encoded image bytes into a Texture: the size is checked first, then the pixels are decoded
 * to four channels and copied in reverse row order. Each failure logs a warning and returns null.
 */
#include "engine/render/texture_decode.h"

#include <stb_image.h>

#include <climits>
#include <cstring>

#include "engine/base/log.h"

namespace engine {

TexturePtr decodeTexture(const std::vector<uint8_t>& bytes, const std::string& name) {
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) {
    log::warning("image " + name + ": no data");
    return nullptr;
  }
  // stb_image takes the length as an int, hence the INT_MAX test before this cast.
  int len = static_cast<int>(bytes.size());
  int width = 0, height = 0, channels = 0;
  // Reads the dimensions without decoding, so an oversized image is refused before its pixels take
  // up memory.
  if (!stbi_info_from_memory(bytes.data(), len, &width, &height, &channels) || width <= 0 || height <= 0 ||
      width > kMaxDecodedSide || height > kMaxDecodedSide) {
    log::warning("image " + name + ": not a readable image of at most " + std::to_string(kMaxDecodedSide) +
                 " pixels a side");
    return nullptr;
  }
  unsigned char* pixels = stbi_load_from_memory(bytes.data(), len, &width, &height, &channels, 4);
  if (!pixels) {
    log::warning("image " + name + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "cannot be decoded"));
    return nullptr;
  }
  auto texture = std::make_shared<Texture>(width, height, name);
  // Image files hold the top row first; textures hold the bottom row first.
  uint32_t* out = texture->data();
  // With a height of 4, file row 0 lands in texture row 3.
  for (int y = 0; y < height; ++y)
    std::memcpy(out + static_cast<size_t>(height - 1 - y) * width, pixels + static_cast<size_t>(y) * width * 4,
                static_cast<size_t>(width) * 4);
  stbi_image_free(pixels);
  texture->touch();
  return texture;
}

}  // namespace engine
