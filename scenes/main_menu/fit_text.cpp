/*
 * Shrinks a text's font until it fits its box. Each late frame compares the text and box with
 * those last fitted and, on a change, tries sizes downward from maxSize, asking a static test that
 * lays the text out at a given size without changing it.
 */
#include "scenes/main_menu/fit_text.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/font_library.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace scenes {

bool FitText::fits(engine::Text& text, int size) {
  engine::RectTransform* rect = text.rectTransform();
  const engine::Font* font = engine::world().system<engine::UiSystem>().fonts().font(text.fontStyle);
  if (!rect || !font) return true;
  const engine::Rect2D box = rect->rect();
  const engine::TextSettings settings{static_cast<float>(size), text.alignment, text.wrap, text.lineSpacing};
  const engine::TextLayout whole = engine::layoutText(*font, text.text(), settings, box);
  if (whole.height > box.height + 0.5f) return false;
  if (!text.wrap && whole.widestLine > box.width + 0.5f) return false;
  // A word wider than the box would be broken between its letters.
  const std::string& all = text.text();
  size_t start = 0;
  while (start < all.size()) {
    size_t end = all.find_first_of(" \n", start);
    if (end == std::string::npos) end = all.size();
    if (end > start) {
      // Wrap is off here, so widestLine is the word's full width; laid out with wrap, a broken
      // word would seem to fit.
      engine::TextSettings oneLine = settings;
      oneLine.wrap = false;
      if (engine::layoutText(*font, all.substr(start, end - start), oneLine, box).widestLine > box.width + 0.5f)
        return false;
    }
    // Steps over the separator; two in a row give an empty word, which the test above skips.
    start = end + 1;
  }
  return true;
}

void FitText::onLateFrame() {
  engine::Text* text = gameObject().getComponent<engine::Text>();
  engine::RectTransform* rect = text ? text->rectTransform() : nullptr;
  if (!rect) return;
  const engine::Rect2D box = rect->rect();
  const engine::Vector2 size{box.width, box.height};
  if (text->text() == fittedText_ && size.x == fittedSize_.x && size.y == fittedSize_.y) return;
  // Kept from the first fit on, so a shorter text can grow back: later searches start here, not
  // from the shrunken size.
  if (maxSize == 0) maxSize = text->fontSize;
  int fontSize = maxSize;
  while (fontSize > minSize && !fits(*text, fontSize)) fontSize -= 2;
  text->fontSize = fontSize;
  fittedText_ = text->text();
  fittedSize_ = size;
}

}  // namespace scenes
