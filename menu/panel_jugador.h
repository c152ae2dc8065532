#pragma once
// The player panel (menu 1). Until the dressed model, the totals and the locker are built,
// it only opens and closes.
#include "engine/scene/behaviour.h"

class PanelJugador : public engine::Behaviour {
 public:
  void Show();
  // Also destroys the panel's model copies, once it has them.
  void Hide();
};
