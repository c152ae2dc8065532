/*
 * Watches the text on its own object and, when the wording differs from what was last coloured,
 * rebuilds the list of one colour per line. A change of the text's base colour alone triggers
 * nothing.
 */
#include "scenes/ui/change_colours.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "scenes/ui/style.h"

namespace scenes::ui {

namespace {

void colourChanges(engine::Text& text) {
  text.paragraphColors.clear();
  const std::string& value = text.text();
  size_t start = 0;
  for (;;) {
    const size_t end = value.find('\n', start);
    const size_t first = value.find_first_not_of(' ', start);
    // The bound keeps the search inside this line: "+5", a blank line and "-2" give green, the
    // text's own colour and red.
    const char sign = first < std::min(end, value.size()) ? value[first] : ' ';
    text.paragraphColors.push_back(sign == '+' ? kGood : sign == '-' ? kBad : text.color);
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

}  // namespace

void ChangeColours::onLateFrame() {
  engine::Text* text = gameObject().getComponent<engine::Text>();
  // The remembered text starts unset, not empty, so even an empty text is coloured once.
  if (!text || text->text() == coloured_) return;
  colourChanges(*text);
  coloured_ = text->text();
}

}  // namespace scenes::ui
