#pragma once
// The goalkeeper's marker of where the ball will cross the goal plane, scene object
// "Ball_intersection". For now only the end of its tracking, which each outcome asks for.
#include "engine/scene/behaviour.h"

class BallTarget : public engine::Behaviour {
 public:
  bool _isShoot = false;

  void shootFinish(bool) { _isShoot = false; }
};
