#pragma once
// The texture that holds every rasterised glyph: white pixels whose alpha is the glyph's
// coverage, packed in shelves. A full atlas is replaced by a fresh (larger, up to a limit)
// texture and refilled as texts ask again; quads made before keep the old texture alive,
// so nothing drawn in the same frame turns wrong.
#include <cstdint>
#include <unordered_map>

#include "engine/math/vector2.h"
#include "engine/render/texture.h"

namespace engine {

class Font;

class GlyphAtlas {
 public:
  struct Glyph {
    Vector2 uvMin, uvMax;
    int width = 0, height = 0, left = 0, top = 0;  // as Font::Bitmap; width 0: nothing to draw
  };

  explicit GlyphAtlas(int size = 1024, int largestSize = 2048);

  // The glyph at `pixelsPerEm` (1 to kLargestPixels), rasterised on first use. `fontKey`
  // tells fonts apart. Null for a glyph too large for an empty atlas.
  const Glyph* glyph(const Font& font, int fontKey, int glyph, int pixelsPerEm);
  // Take it after the glyphs: asking for a glyph may replace it.
  const TexturePtr& texture() const { return texture_; }
  // Grows each time the texture is replaced.
  int generation() const { return generation_; }

  static constexpr int kLargestPixels = 256;

 private:
  bool reserve(int width, int height, int& x, int& y);
  void restart(int size);

  std::unordered_map<uint64_t, Glyph> glyphs_;
  TexturePtr texture_;
  int largestSize_;
  int generation_ = 0;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

}  // namespace engine
