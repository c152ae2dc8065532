#pragma once
// The crowd of the stand behind the goal: its texture steps through four rows of a cheer, a
// quarter of its height apart, while the crowd is active; the ball stills it while the user
// aims and starts it again at the kick.
#include "engine/render/material.h"
#include "engine/scene/behaviour.h"

class CrowdAnimation : public engine::Behaviour {
 public:
  static constexpr float kStep = 0.25f;

  engine::MaterialPtr mat;
  float t = 0;
  float stepTime = kStep;
  float animationSpeed = 1;  // scene
  bool _active = true;

  void ActiveCrowd(bool value) { _active = value; }

  void onFirstFrame() override;
  void onFrame() override;
};
