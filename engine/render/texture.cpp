/*
 * Sizes, fills and swaps the CPU pixel buffer, and raises the version after each bulk write so
 * that a backend knows to upload again.
 */
#include "engine/render/texture.h"

#include <algorithm>

namespace engine {

Texture::Texture(int width, int height, std::string name)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      name_(std::move(name)),
      pixels_(static_cast<size_t>(width_) * height_, 0xffffffffu) {}

std::shared_ptr<Texture> Texture::renderTarget(int width, int height, std::string name) {
  auto t = std::make_shared<Texture>(width, height, std::move(name));
  t->renderTarget_ = true;
  return t;
}

void Texture::setPixels(std::vector<uint32_t> pixels) {
  // pixel() indexes without a check, so the buffer must keep its length; a vector of another
  // length is dropped.
  if (pixels.size() == pixels_.size()) pixels_ = std::move(pixels);
  touch();
}

void Texture::fill(Color c) {
  std::fill(pixels_.begin(), pixels_.end(), c.rgba32());
  touch();
}

}  // namespace engine
