#include "engine/ui/font_library.h"

namespace engine {

FontLibrary::FontLibrary() {
  slots_[keyOf(FontStyle::Regular)].path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  slots_[keyOf(FontStyle::Bold)].path = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}

const Font* FontLibrary::font(FontStyle style) {
  Slot& slot = slots_[keyOf(style)];
  if (!slot.tried) {
    slot.tried = true;
    slot.font = Font::load(slot.path);
  }
  return slot.font.get();
}

void FontLibrary::setPath(FontStyle style, std::string path) {
  Slot& slot = slots_[keyOf(style)];
  slot = Slot{std::move(path), nullptr, false};
}

}  // namespace engine
