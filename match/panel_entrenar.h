#pragma once
// The training panel of the main menu. Until its bars and limits are built it opens, and a
// training button starts that training (1 power, 2 precision, 3 stamina).
#include "engine/scene/behaviour.h"

class PanelEntrenar : public engine::Behaviour {
 public:
  void Show();
  void Entreno(int tipo);
};
