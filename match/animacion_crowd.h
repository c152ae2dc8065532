#pragma once
// The crowd of a side stand: its texture swings back and forth through five offsets, a
// quarter of its height apart, one step every `speed` seconds, for the life of the scene.
#include "engine/render/material.h"
#include "engine/scene/behaviour.h"

class animacion_crowd : public engine::Behaviour {
 public:
  static constexpr float kStep = 0.25f;
  static constexpr float kLastPhase = 4;

  engine::MaterialPtr personillas;  // scene
  float fase = 0;                   // scene
  bool forwards = true;             // scene
  float speed = 0.3f;               // scene

  void Invoque();

  void onFirstFrame() override;
  void onFrame() override;
};
