#pragma once
// The game's two fonts (DejaVu Sans, regular and bold, shipped in the data folder's Fonts/
// with their licence), read through the resources on first use, and the glyph atlas they
// share.
#include <array>
#include <memory>
#include <string>

#include "engine/ui/font.h"
#include "engine/ui/glyph_atlas.h"

namespace engine {

class Resources;

enum class FontStyle { Regular, Bold };

class FontLibrary {
 public:
  explicit FontLibrary(const Resources& resources);

  // Null, after one error line, when the font's file is missing or no font.
  const Font* font(FontStyle style);
  GlyphAtlas& atlas() { return atlas_; }
  // Replaces a font's data file before its first use (tests use a missing one).
  void setFile(FontStyle style, std::string path);

  static int keyOf(FontStyle style) { return static_cast<int>(style); }

 private:
  struct Slot {
    std::string path;  // under the data folder
    std::unique_ptr<Font> font;
    bool tried = false;
  };
  const Resources& resources_;
  std::array<Slot, 2> slots_;
  GlyphAtlas atlas_;
};

}  // namespace engine
