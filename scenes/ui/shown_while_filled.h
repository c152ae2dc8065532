#pragma once
// Shows a part of a screen only while a text the game writes has something to show: a card
// whose text is left blank (a space) is hidden rather than drawn empty, and another part may
// stand in its place meanwhile.
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace scenes::ui {

class ShownWhileFilled : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> source;
  engine::Ref<engine::GameObject> shown;
  engine::Ref<engine::GameObject> shownWhenBlank;  // optional

  // Before the frame is drawn.
  void onLateFrame() override;
};

// `shown` (not above the object the check sits on) follows whether `source` holds more than
// spaces, `shownWhenBlank` the opposite; the check runs while `on` is active.
void showWhileFilled(engine::GameObject& on, engine::Text& source, engine::GameObject& shown,
                     engine::GameObject* shownWhenBlank = nullptr);

}  // namespace scenes::ui
