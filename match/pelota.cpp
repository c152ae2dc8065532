#include "match/pelota.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"

engine::Rigidbody* Pelota::body() const { return gameObject().getComponent<engine::Rigidbody>(); }

void Pelota::SetLock(bool lockState) {
  if (engine::Rigidbody* rigidBody = body()) rigidBody->setKinematic(lockState);
}

engine::Vector3 Pelota::spotOf(const engine::Ref<engine::Transform>& mark, engine::Vector3 offset) const {
  const engine::Vector3 at = mark ? mark->position() + offset : offset;
  return {at.x, kAlturaPelota, at.z};
}

void Pelota::place(engine::Vector3 spot) {
  if (engine::Rigidbody* rigidBody = body()) {
    rigidBody->setVelocity(engine::Vector3::zero());
    rigidBody->setAngularVelocity(engine::Vector3::zero());
    rigidBody->setKinematic(true);
  }
  transform().setPosition(spot);
  transform().setRotation(engine::Quaternion::identity());
}

void Pelota::ColocarBalonEnCampo(int) { place(spotOf(centroArea, {0, 0, -distanciaJuego})); }
void Pelota::ColocarParaPenalty() { place(spotOf(penalty, {})); }
void Pelota::ColocarParaFalta() { place(spotOf(centroArea, {0, 0, -distanciaJuego})); }
void Pelota::ColocarParaCorner() { place(spotOf(cornerIzq, {})); }
