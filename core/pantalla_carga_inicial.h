#pragma once
// The initial loading screen: loads the main menu behind a "loading" text, then pulses a
// "touch the screen" text and opens the menu on a touch.
#include <memory>

#include "engine/math/curve.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_list.h"

namespace engine {
class Text;
}

class PantallaCargaInicial : public engine::Behaviour {
 public:
  static constexpr int kMainMenuScene = 2;

  // Scene data: the text's scale over curve time (1 or more at time 0), and curve time
  // per second.
  engine::AnimationCurve textScale;
  float textSpeed = 1;
  engine::Ref<engine::Text> loadingText;

  bool done = false;

  // Bound to a button over the whole screen.
  void LoadNow();

  void onFirstFrame() override;

 private:
  engine::Routine Load();
  engine::Routine AnimacionText();
  void showText(const char* key);

  std::shared_ptr<engine::BackgroundLoad> async;
};
