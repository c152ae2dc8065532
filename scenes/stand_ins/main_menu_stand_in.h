#pragma once
// Until the main-menu hub exists, what the rest of the game expects of it when the menu
// opens: training mode ends, a career is set up when none has started, the visit is counted,
// the career is saved and the menu music plays; and quitting here is counted.
#include "engine/scene/behaviour.h"

namespace scenes {

class MainMenuStandIn : public engine::Behaviour {
 public:
  void onCreate() override;
  void onFirstFrame() override;
  void onQuit() override;
};

}  // namespace scenes
