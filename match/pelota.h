#pragma once
// The match ball, scene object "BallGuapa". For now it offers only what the match
// simulation asks of it: the shot strength and spread taken from the statistics at
// kick-off, the switch between at rest (kinematic) and free, and a place for each kind of
// play. Kicks, spin and the ball's own reports come with the interactive play.
#include "engine/math/vector3.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

class Pelota : public engine::Behaviour {
 public:
  static constexpr float kAlturaPelota = 0.13f;

  float fuerza = 0;
  float rangoPrecision = 0;

  // Scene data: the spots the placements use.
  engine::Ref<engine::Transform> penalty, cornerIzq, centroArea;
  // Open play and free kicks start this far in front of the area's centre.
  float distanciaJuego = 8;

  void PelotaKinematic() { SetLock(true); }
  void SetLock(bool lockState);
  void ColocarBalonEnCampo(int azar);
  void ColocarParaPenalty();
  void ColocarParaFalta();
  void ColocarParaCorner();
  // Re-arms the ball after a goal sequence.
  void Respawn() { SetLock(false); }

 private:
  engine::Rigidbody* body() const;
  // At rest on the spot, its motion cleared.
  void place(engine::Vector3 spot);
  engine::Vector3 spotOf(const engine::Ref<engine::Transform>& mark, engine::Vector3 offset) const;
};
