#pragma once
// The goalkeeper, scene object "Porteraso". For now it offers what the match simulation
// calls: back to its line before a play and after each outcome, and the flag that marks no
// shot as live. Dives and saves come with the actors.
#include "engine/scene/behaviour.h"

class GoalKeeper : public engine::Behaviour {
 public:
  // Scene data: how far in front of the goal line the keeper stands.
  float _goalKeeperZ = -0.5f;
  bool _isShootEnd = true;

  // Back on the line, facing the pitch.
  void reset();
};
