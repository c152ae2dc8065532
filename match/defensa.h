#pragma once
// A defender of the rival club. For now it offers what the match dresses and what the play
// set-up and the footballer call: the reset and the turn toward the user at set pieces, the
// chase flag the run control writes, and the entry points of its marking run and of its
// dejection at a goal. Its marking, chases and blocks come with the defenders.
#include "engine/anim/animator.h"
#include "engine/math/vector3.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/game_object.h"
#include "match/face_toward.h"

class Defensa : public engine::Behaviour {
 public:
  bool mover = false;
  engine::Ref<engine::Animator> animDefens;
  float modificadorVelocidad = 1;

  void ResetFalta() { mover = false; }
  void OrientarCentro() { faceTheUser(transform()); }
  void ResetAnim() { mover = false; }
  void StopDesmarque(bool) { stopAllRoutines(); }
  void Desmarque(engine::Vector3) {}
  void EnfadoGolEncajado() {}
};
