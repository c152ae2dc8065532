#pragma once
// On the goal-line collider, whose front face looks at the pitch: the ghost ball meeting that
// face while a play is open counts the user's goal, once per play.
#include "engine/scene/behaviour.h"

class GolDetection : public engine::Behaviour {
 public:
  void onContactEnter(const engine::Contact& c) override;
};
