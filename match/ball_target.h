#pragma once
// The goalkeeper's marker of where the ball will cross the goal plane, scene object
// "Ball_intersection". For now it takes the aimed point at each swipe and keeps the flag of
// its tracking, which the kick starts and each outcome ends; the tracking itself comes with
// the goalkeeper.
#include "engine/math/vector3.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object.h"

class BallTarget : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> _ballTarget;  // scene: the marker, by default this object
  bool _isShoot = false;

  void event_shoot() { _isShoot = true; }
  void shootFinish(bool) { _isShoot = false; }
  void SetPosition(engine::Vector3 position) { (_ballTarget ? *_ballTarget : transform()).setPosition(position); }
};
