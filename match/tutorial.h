#pragma once
// The first-match tutorial overlay. Until its steps exist, opening it counts the tutorial as
// done, so that the swipes of a first match shoot like any other (they kick nothing while the
// first-match flag is clear, and nothing would set it).
#include "core/game_manager.h"
#include "engine/platform/log.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"

class Tutorial : public engine::Behaviour {
 public:
  void Show() {
    gameObject().setActive(true);
    if (GameManager* gm = GameManager::Instance(); gm && !gm->GamePersistentData().Tutorial()) {
      engine::log::info("Tutorial: no steps to show yet; the first-match tutorial counts as done");
      gm->GamePersistentData().Tutorial(true);
    }
  }
};
