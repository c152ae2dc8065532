#include "match/companero_atacante.h"

#include <limits>

#include "engine/scene/game_object.h"
#include "match/face_toward.h"

void CompaneroAtacante::ResetFalta() { mover = desmarque = false; }

void CompaneroAtacante::OrientarCentro() { faceTheUser(transform()); }

void CompaneroAtacante::ResetAnim() { desmarque = mover = false; }

void CompaneroAtacante::StopDesmarque(bool) {
  desmarque = false;
  stopAllRoutines();
}

void CompaneroAtacante::Desmarque() {}

engine::Routine CompaneroAtacante::ContinuarDesmarque() { co_return; }

float CompaneroAtacante::DistanceToBall() const {
  return bola ? (bola->position() - transform().position()).sqrMagnitude() : std::numeric_limits<float>::infinity();
}

void CompaneroAtacante::StartCelebration(engine::Vector3) {
  stopAllRoutines();
  celebrar = true;
}

void CompaneroAtacante::StopCelebration() {
  stopAllRoutines();
  celebrar = false;
}

void CompaneroAtacante::SetTargetLocked(bool izq) {
  lockedTarget = true;
  targetLocked = izq ? target2 : target3;
}
