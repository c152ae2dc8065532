#pragma once
// One component for two places of the training scene: on the goal's detector a ghost ball
// coming in through the goal's mouth counts a goal, once per try; on the finish line the
// runner entering its trigger ends the stamina run.
#include "engine/scene/behaviour.h"

class EntrenoDetection : public engine::Behaviour {
 public:
  void onContactEnter(const engine::Contact& c) override;
  void onTriggerEnter(engine::Collider& other) override;
};
