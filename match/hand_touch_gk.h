#pragma once
// On the goalkeeper's hands: a trigger through which the keeper takes the ball.
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

class GoalKeeper;

class HandTouchGK : public engine::Behaviour {
 public:
  engine::Ref<GoalKeeper> portero;  // scene

  void onTriggerEnter(engine::Collider& other) override;
};
