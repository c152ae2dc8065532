#pragma once
// Colours a text of changes by their sign, line by line, whatever writes it: a line that
// starts with "+" in the good green, one that starts with "-" in the bad red, any other in
// the text's own colour (white for a neutral figure).
#include <optional>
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
  std::optional<std::string> coloured_;  // the text last coloured
};

}  // namespace scenes::ui
