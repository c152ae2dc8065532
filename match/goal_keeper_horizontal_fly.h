#pragma once
// The goalkeeper's sideways dive. For now only the flag of a live shot, which the kick sets
// and the match clears when it books an outcome.
#include "engine/scene/behaviour.h"

class GoalKeeperHorizontalFly : public engine::Behaviour {
 public:
  bool _isShoot = false;

  void eventShoot() { _isShoot = true; }
};
