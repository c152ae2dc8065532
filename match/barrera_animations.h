#pragma once
// A wall member's jump: up by `maxHeight` and back down, each half in `animationDuration`,
// started by the jump clip's take-off.
#include "engine/math/vector3.h"
#include "engine/scene/behaviour.h"

class BarreraAnimations : public engine::Behaviour {
 public:
  float time = 0;
  float animationDuration = 0.34733334f;
  float maxHeight = 0.5f;  // scene
  engine::Vector3 initPos, finalPos;

  void AnimateJump();
  bool jumping() const { return !jump_.finished(); }

 private:
  engine::Routine Jump();

  engine::RoutineHandle jump_;
};
