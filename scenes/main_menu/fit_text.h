#pragma once
// Keeps a text inside its box: when the text or the box changes, the size steps down from
// the chosen one until every word fits the width and all lines the height (German words
// are long), never below the smallest size.
#include <string>

#include "engine/math/vector2.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Text;
}

namespace scenes {

class FitText : public engine::Behaviour {
 public:
  int maxSize = 0;  // 0: the text's size when first fitted
  int minSize = 24;

  // Whether the text fits its box at this size.
  static bool fits(engine::Text& text, int size);

  void onLateFrame() override;

 private:
  std::string fittedText_;
  engine::Vector2 fittedSize_;
};

}  // namespace scenes
