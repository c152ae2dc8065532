#pragma once
// The shot timing bar. For now only its panel, which the match hides when it books an
// outcome; the bar itself comes with the swipe.
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"

class UIShotIndicator : public engine::Behaviour {
 public:
  // Scene data.
  engine::Ref<engine::GameObject> panel;

  void HidePanel() {
    if (panel) panel->setActive(false);
  }
};
