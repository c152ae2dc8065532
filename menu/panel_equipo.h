#pragma once
// The team panel (menu 3). Until leadership, the affinity actions and transfer requests are
// built, it only opens.
#include "engine/scene/behaviour.h"

class PanelEquipo : public engine::Behaviour {
 public:
  void Show();
};
