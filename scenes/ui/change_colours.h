#pragma once
// Colours a text of changes by their sign, line by line, whatever writes it: a line that
// starts with "+" in the good green, one that starts with "-" in the bad red, any other in
// the text's own colour (white for a neutral figure).
#include <string>

#include "engine/scene/behaviour.h"

namespace engine {
class Text;
}

namespace scenes::ui {

class ChangeColours : public engine::Behaviour {
 public:
  // Recoloured when the text has changed since the last frame, before it is drawn.
  void onLateFrame() override;

 private:
  std::string coloured_;
  bool done_ = false;
};

// The colours of the text's lines, as ChangeColours gives them.
void colourChanges(engine::Text& text);

}  // namespace scenes::ui
