#pragma once
// The goalkeeper's sideways dive. For now only the flag of a live shot, which the match
// clears when it books an outcome.
#include "engine/scene/behaviour.h"

class GoalKeeperHorizontalFly : public engine::Behaviour {
 public:
  bool _isShoot = false;
};
