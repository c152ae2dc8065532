#pragma once
// The free-kick wall's logic, on the wall object: its members stand again when a free kick is
// set up, and at the kick some of them jump, which and how often by the user's division.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

class LogicaBarrera : public engine::Behaviour {
 public:
  // A member jumps on a draw from 0 to 1 of at least this.
  static constexpr float kJumpChance = 0.5f;

  std::vector<engine::Ref<engine::Animator>> jugadoresAnimator;  // scene, in the members' order

  void ResetBarrera();
  // The user has shot the free kick.
  void PlayerShot();

 private:
  void jump(size_t member);
};
