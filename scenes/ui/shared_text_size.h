#pragma once
// Controls with one role side by side (a row of tabs, a pair of answer buttons, the rows of
// a table) share one text size: the smallest that any of their texts needs to fit, found
// again whenever one of the texts or boxes changes.
#include <string>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace scenes::ui {

class SharedTextSize : public engine::Behaviour {
 public:
  // Each text keeps its size as the most it may take.
  void add(engine::Text& text);

  // Before the texts are drawn.
  void onLateFrame() override;

 private:
  struct Member {
    engine::Ref<engine::Text> text;
    int largest = 0;
    std::string shownText;
    engine::Vector2 shownBox;
  };
  std::vector<Member> members_;
};

// The texts share one size while `holder` (an object above them all) is shown.
SharedTextSize& shareTextSize(engine::GameObject& holder, const std::vector<engine::Text*>& texts);
// The buttons' labels share one size.
SharedTextSize& shareLabelSize(engine::GameObject& holder, const std::vector<engine::Button*>& buttons);

}  // namespace scenes::ui
