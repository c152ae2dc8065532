#include "engine/ui/font.h"

#include "engine/base/log.h"
#include "stb_truetype.h"

namespace engine {

std::unique_ptr<Font> Font::fromBytes(std::vector<unsigned char> bytes, const std::string& name) {
  std::unique_ptr<Font> font(new Font);
  // The bytes move in before stb sees them, so the pointer it keeps refers to the font's own
  // storage.
  font->data_ = std::move(bytes);
  font->info_ = std::make_unique<stbtt_fontinfo>();
  const unsigned char* data = font->data_.data();
  int offset = font->data_.size() >= 12 ? stbtt_GetFontOffsetForIndex(data, 0) : -1;
  if (offset < 0 || !stbtt_InitFont(font->info_.get(), data, offset)) {
    log::error("font '" + name + "' is not a TrueType font; texts in it are not drawn");
    return nullptr;
  }
  // For a font of 2048 units per em the factor is 1/2048, so an ascent of 1536 units becomes 0.75.
  font->unitsToEm_ = stbtt_ScaleForMappingEmToPixels(font->info_.get(), 1.0f);
  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(font->info_.get(), &ascent, &descent, &lineGap);
  font->ascent_ = ascent * font->unitsToEm_;
  font->descent_ = descent * font->unitsToEm_;
  font->lineGap_ = lineGap * font->unitsToEm_;
  return font;
}

// Defined here because destroying info_ needs the full stbtt_fontinfo type, which the header only
// declares.
Font::~Font() = default;

int Font::glyphIndex(char32_t character) const {
  return stbtt_FindGlyphIndex(info_.get(), static_cast<int>(character));
}

float Font::advance(int glyph) const {
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(info_.get(), glyph, &advance, &bearing);
  return advance * unitsToEm_;
}

float Font::kerning(int left, int right) const {
  return stbtt_GetGlyphKernAdvance(info_.get(), left, right) * unitsToEm_;
}

Font::Bitmap Font::rasterise(int glyph, float pixelsPerEm) const {
  Bitmap bitmap;
  float scale = pixelsPerEm * unitsToEm_;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(info_.get(), glyph, scale, scale, &x0, &y0, &x1, &y1);
  // The box is relative to the pen with y down: y0 = -20 and y1 = 4 give a height of 24 and a top
  // of -20.
  bitmap.width = x1 - x0;
  bitmap.height = y1 - y0;
  bitmap.left = x0;
  bitmap.top = y0;
  // A glyph without ink, such as a space, gives an empty bitmap with zero offsets.
  if (bitmap.width <= 0 || bitmap.height <= 0) return Bitmap{};
  bitmap.coverage.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
  stbtt_MakeGlyphBitmap(info_.get(), bitmap.coverage.data(), bitmap.width, bitmap.height, bitmap.width, scale, scale,
                        glyph);
  return bitmap;
}

}  // namespace engine
