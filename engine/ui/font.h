#pragma once
// A TrueType font from a file's bytes, measured and rasterised on the CPU (stb_truetype),
// so texts can be measured and drawn without a GPU. Metrics are in em units: multiply by a
// font size to get that size's units.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct stbtt_fontinfo;

namespace engine {

class Font {
 public:
  // Empty, with an error line naming the font, when the bytes hold no usable font.
  static std::unique_ptr<Font> fromBytes(std::vector<unsigned char> bytes, const std::string& name);
  ~Font();

  float ascent() const { return ascent_; }
  float descent() const { return descent_; }  // negative: below the baseline
  float lineGap() const { return lineGap_; }
  int glyphIndex(char32_t character) const;
  float advance(int glyph) const;
  float kerning(int left, int right) const;

  // A glyph's coverage at `pixelsPerEm`, rows from the top. left and top place the bitmap's
  // top-left corner relative to the pen on the baseline, in pixels with y pointing down.
  struct Bitmap {
    int width = 0, height = 0, left = 0, top = 0;
    std::vector<uint8_t> coverage;
  };
  Bitmap rasterise(int glyph, float pixelsPerEm) const;

 private:
  Font() = default;
  std::vector<unsigned char> data_;
  std::unique_ptr<stbtt_fontinfo> info_;
  float unitsToEm_ = 0;
  float ascent_ = 0, descent_ = 0, lineGap_ = 0;
};

}  // namespace engine
