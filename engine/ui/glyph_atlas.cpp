#include "engine/ui/glyph_atlas.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/ui/font.h"

namespace engine {

namespace {

constexpr int kPadding = 1;  // keeps neighbours out of each other's filtered edges

// The fields occupy separate bits, so keys cannot collide within the masks: font 1, 32 pixels and
// glyph 5 give 0x10020000005.
uint64_t keyOf(int fontKey, int glyph, int pixels) {
  return (static_cast<uint64_t>(fontKey & 0xff) << 40) | (static_cast<uint64_t>(pixels & 0xffff) << 24) |
         static_cast<uint64_t>(glyph & 0xffffff);
}

}  // namespace

GlyphAtlas::GlyphAtlas(int size, int largestSize) : largestSize_(std::max(size, largestSize)) { restart(size); }

void GlyphAtlas::restart(int size) {
  texture_ = std::make_shared<Texture>(size, size, "glyph atlas");
  // Transparent white rather than black, so filtered glyph edges do not darken.
  texture_->fill(Color{1, 1, 1, 0});
  texture_->filter = Texture::Filter::Linear;
  glyphs_.clear();
  shelfX_ = shelfY_ = shelfHeight_ = 0;
  ++generation_;
}

bool GlyphAtlas::reserve(int width, int height, int& x, int& y) {
  int size = texture_->width();
  // At size 1024, a glyph 30 wide at shelfX_ 1000 would reach 1030, so it opens a new shelf below
  // the tallest glyph of this one.
  if (shelfX_ + width > size) {  // next shelf
    shelfY_ += shelfHeight_ + kPadding;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  if (shelfY_ + height > size || width > size) return false;
  x = shelfX_;
  y = shelfY_;
  shelfX_ += width + kPadding;
  shelfHeight_ = std::max(shelfHeight_, height);
  return true;
}

const GlyphAtlas::Glyph* GlyphAtlas::glyph(const Font& font, int fontKey, int glyph, int pixelsPerEm) {
  pixelsPerEm = std::clamp(pixelsPerEm, 1, kLargestPixels);
  uint64_t key = keyOf(fontKey, glyph, pixelsPerEm);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;

  Font::Bitmap bitmap = font.rasterise(glyph, static_cast<float>(pixelsPerEm));
  Glyph entry;
  entry.width = bitmap.width;
  entry.height = bitmap.height;
  entry.left = bitmap.left;
  entry.top = bitmap.top;
  if (bitmap.width > 0 && bitmap.height > 0) {
    int x = 0, y = 0;
    if (!reserve(bitmap.width, bitmap.height, x, y)) {
      int size = texture_->width();
      log::info("glyph atlas full at " + std::to_string(size) + " pixels; starting a fresh one");
      // Doubles up to the limit; at the limit the fresh texture keeps its size.
      restart(std::min(size * 2, largestSize_));
      if (!reserve(bitmap.width, bitmap.height, x, y)) return nullptr;
    }
    // Bitmap rows run from the top, texture rows from the bottom.
    uint32_t* pixels = texture_->data();
    int size = texture_->width();
    for (int row = 0; row < bitmap.height; ++row) {
      // With y = 10 and a height of 3, bitmap row 0 lands in texture row 12 and row 2 in row 10.
      uint32_t* out = pixels + static_cast<size_t>(y + bitmap.height - 1 - row) * size + x;
      const uint8_t* in = bitmap.coverage.data() + static_cast<size_t>(row) * bitmap.width;
      for (int col = 0; col < bitmap.width; ++col) out[col] = 0x00ffffffu | (static_cast<uint32_t>(in[col]) << 24);
    }
    texture_->touch();
    float s = static_cast<float>(size);
    entry.uvMin = {x / s, y / s};
    entry.uvMax = {(x + bitmap.width) / s, (y + bitmap.height) / s};
  } else {
    // Glyphs without pixels are stored too, so they are not rasterised again.
    entry.width = entry.height = 0;
  }
  // Stored only after a possible restart, which would have erased the entry. Later insertions
  // leave the returned pointer valid; a restart does not.
  return &glyphs_.emplace(key, entry).first->second;
}

}  // namespace engine
