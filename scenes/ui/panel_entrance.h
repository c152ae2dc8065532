#pragma once
// A panel's way in, for screens without motion of their own: each time the panel is shown
// it fades in from clear while its card (if given) rises into place from a little below,
// over kPanelEntranceSeconds of real time with an ease-out. Touches reach it all along.
#include "engine/math/vector2.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace engine

namespace scenes::ui {

class PanelEntrance : public engine::Behaviour {
 public:
  float seconds = 0.25f;
  float slide = 40;  // canvas units below its place the card starts
  engine::Ref<engine::RectTransform> sliding;

  // How far in the entrance is, 0 to 1, eased.
  static float eased(float progress);

  void onEnable() override;
  void onDisable() override;
  // Late, so a panel shown by a tap is placed before that frame is drawn.
  void onLateFrame() override;

 private:
  void show(float progress);
  engine::CanvasGroup& group();

  float elapsed_ = 0;
  bool moving_ = false;
  bool restKnown_ = false;
  engine::Vector2 rest_;
};

// Gives the panel its entrance (and a canvas group to fade); `sliding` rises as it fades.
PanelEntrance& entrance(engine::GameObject& panel, engine::RectTransform* sliding = nullptr);

}  // namespace scenes::ui
