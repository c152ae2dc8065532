#pragma once
// Shakes the UI element it sits on: while playing, every `timeStep` seconds the element
// jumps to a random point within `shakeAmount` of its resting place; stopping puts it back.
#include "engine/math/vector3.h"
#include "engine/scene/behaviour.h"

namespace engine {
class RectTransform;
}

class ShakeUI : public engine::Behaviour {
 public:
  // Scene data.
  float shakeAmount = 1;
  float timeStep = 0.05f;

  engine::RectTransform* myTransform = nullptr;
  engine::Vector3 originalPos;
  float time = 0;

  void Play();
  void Stop();
  bool playing() const { return _active; }

  void onFirstFrame() override;
  void onFrame() override;

 private:
  // The resting place is taken once, before the first jump or the first stop, so that a
  // stop before the element's first frame cannot move it.
  void takeRestingPlace();

  bool _active = false;
  bool restTaken_ = false;
};
