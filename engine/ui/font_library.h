#pragma once
// The game's two fonts (DejaVu Sans, regular and bold, from Debian's fonts-dejavu-core),
// loaded on first use, and the glyph atlas they share.
#include <array>
#include <memory>
#include <string>

#include "engine/ui/font.h"
#include "engine/ui/glyph_atlas.h"

namespace engine {

enum class FontStyle { Regular, Bold };

class FontLibrary {
 public:
  FontLibrary();

  // Null, after one error line, when the font's file is missing.
  const Font* font(FontStyle style);
  GlyphAtlas& atlas() { return atlas_; }
  // Replaces a font's file before its first use (tests use a missing one).
  void setPath(FontStyle style, std::string path);

  static int keyOf(FontStyle style) { return static_cast<int>(style); }

 private:
  struct Slot {
    std::string path;
    std::unique_ptr<Font> font;
    bool tried = false;
  };
  std::array<Slot, 2> slots_;
  GlyphAtlas atlas_;
};

}  // namespace engine
