#pragma once
// An attacking teammate of the user. For now it offers what the match dresses and what the
// play set-up and the footballer call: its number in the set-up's list, the reset and the
// turn toward the user at set pieces, the flags the run control writes, its distance to the
// ball for the chase, and the aim points a corner locks. Its runs, chases, finishes and
// celebrations come with the teammates.
#include "engine/anim/animator.h"
#include "engine/math/vector3.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Transform;
}

class CompaneroAtacante : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> target2, target3;  // scene: the left and the right aim point
  engine::Ref<engine::Transform> bola;              // scene: the ball
  bool mover = false;
  bool avanzar = false;
  bool desmarque = false;
  engine::Ref<engine::Animator> animAtac;
  bool lockedTarget = false;
  engine::Ref<engine::Transform> targetLocked;
  float modificadorVelocidad = 1;
  bool celebrar = false;
  int myID = 0;

  // Set pieces: back to standing, no run.
  void ResetFalta();
  // Faces the user's footballer.
  void OrientarCentro();
  void ResetAnim();
  void StopDesmarque(bool animationState);
  void Desmarque();
  engine::Routine ContinuarDesmarque();
  float DistanceToBall() const;
  void StartCelebration(engine::Vector3 direccion);
  void StopCelebration();
  void SetTargetLocked(bool izq);
};
