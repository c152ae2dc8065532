#pragma once
// The free-kick wall's logic, on the wall object. For now it sends its members back to
// standing when a free kick is set up; which of them jump at the kick comes with the wall.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

class LogicaBarrera : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Animator>> jugadoresAnimator;  // scene, in the members' order

  void ResetBarrera() {
    for (auto& member : jugadoresAnimator)
      if (member) member->setTrigger("Reset");
  }
  // The user has shot the free kick.
  void PlayerShot() {}
};
