/*
 * Runs a training target through a small cycle: the trigger volume switches the chase on and off,
 * the frame update turns the body and moves the object, and a contact counts the pass and ends the
 * chase. The flag perseguir links these steps, while the ball's own funcionaporfavor must also be
 * set before any movement happens.
 */
#include "match/companeros_entreno.h"

#include "core/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "match/entrenos_manager.h"
#include "match/pelota_entreno.h"

void CompanerosEntreno::onCreate() {
  if (engine::Transform* body = transform().find("CuerpoDelantero")) {
    cuerpoDelantero = body;
    anim = body->gameObject().getComponentInChildren<engine::Animator>(true);
  }
  GameManager* gm = GameManager::Instance();
  activeShadows = gm && gm->Vfx();
  if (!activeShadows) {
    if (shadow1) engine::destroy(*shadow1);
    if (shadow2) engine::destroy(*shadow2);
  }
}

void CompanerosEntreno::onFrame() {
  if (!ball) return;
  const engine::Vector3 at = ball->transform().position();
  if (cuerpoDelantero) {
    const engine::Vector3 toward{at.x - cuerpoDelantero->position().x, 0, at.z - cuerpoDelantero->position().z};
    // The body turns on the ground plane only; the length test skips a ball straight overhead,
    // which gives no direction to look in.
    if (toward.sqrMagnitude() > 1e-8f) cuerpoDelantero->setRotation(engine::Quaternion::lookRotation(toward));
  }
  if (!perseguir || !ball->funcionaporfavor) return;
  direction = at - transform().position();
  // The pace is speed over the distance; on the ball itself there is nowhere to go.
  const float squared = direction.sqrMagnitude();
  if (squared < 1e-8f) return;
  // Dividing by the squared length leaves a vector of length 1/distance. With speed 1, a ball 4
  // units away gives 4/16, or 0.25 units per second, and one at 0.5 gives 0.5/0.25, or 2.
  direccion = direction / squared;
  const float dt = engine::world().time().deltaTime;
  transform().setPosition(transform().position() + engine::Vector3{direccion.x * speed, 0, direccion.z * speed} * dt);
}

void CompanerosEntreno::onTriggerEnter(engine::Collider& other) {
  if (other.gameObject().tag() != "Ball") return;
  if (anim) {
    anim->setBool("defensaCorrer", true);
    anim->setFloat("Forward", 5);
  }
  perseguir = true;
}

void CompanerosEntreno::onTriggerExit(engine::Collider& other) {
  if (other.gameObject().tag() != "Ball") return;
  if (anim) anim->setBool("defensaCorrer", false);
  perseguir = false;
}

void CompanerosEntreno::onContactEnter(const engine::Contact& c) {
  if (c.tag() != "Ball") return;
  if (anim) anim->setBool("defensaCorrer", false);
  if (entreno) entreno->Pase();
  if (ball) ball->RemoveMovimiento();
  // Without this the target would go on chasing the ball it has just stopped.
  perseguir = false;
}
