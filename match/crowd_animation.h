#pragma once
// The stands' crowd animation. For now only its switch, which the ball turns off while the
// user aims and on at the kick; the stepping texture comes with the crowd.
#include "engine/scene/behaviour.h"

class CrowdAnimation : public engine::Behaviour {
 public:
  bool _active = true;

  void ActiveCrowd(bool value) { _active = value; }
};
