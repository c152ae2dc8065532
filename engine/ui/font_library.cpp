#include "engine/ui/font_library.h"

#include "engine/base/log.h"
#include "engine/scene/resources.h"

namespace engine {

FontLibrary::FontLibrary(const Resources& resources) : resources_(resources) {
  slots_[keyOf(FontStyle::Regular)].path = "Fonts/DejaVuSans.ttf";
  slots_[keyOf(FontStyle::Bold)].path = "Fonts/DejaVuSans-Bold.ttf";
}

const Font* FontLibrary::font(FontStyle style) {
  Slot& slot = slots_[keyOf(style)];
  if (!slot.tried) {
    // Set before loading, so a failure is logged once and later calls return null without reading
    // again.
    slot.tried = true;
    if (auto bytes = resources_.loadBinary(slot.path))
      slot.font = Font::fromBytes(std::move(*bytes), slot.path);
    else
      log::error("font '" + slot.path + "' cannot be read under " + resources_.dataRoot() +
                 "; texts in it are not drawn");
  }
  return slot.font.get();
}

void FontLibrary::setFile(FontStyle style, std::string path) {
  // Replacing the slot destroys a font already loaded, leaving pointers from font() dangling, and
  // does not clear the atlas.
  Slot& slot = slots_[keyOf(style)];
  slot = Slot{std::move(path), nullptr, false};
}

}  // namespace engine
