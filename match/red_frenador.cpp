/*
 * Slows the ball as it crosses a trigger and switches the listed colliders with it. Both crossings
 * divide the velocity, so a ball coming in at 12 goes on at 6 and, if nothing else changes its
 * speed, leaves at 2.
 */
#include "match/red_frenador.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"

namespace {

// The ball loses half its speed coming into the net and two thirds leaving it.
constexpr float kFrenoEntrada = 2, kFrenoSalida = 3;

// Keeps the direction and leaves a kinematic ball alone, since the physics does not move it by its
// velocity.
void brake(engine::Collider& ball, float divisor) {
  if (engine::Rigidbody* body = ball.attachedRigidbody(); body && !body->isKinematic())
    body->setVelocity(body->velocity() / divisor);
}

}  // namespace

// The colliders start switched off, so that they do not keep the ball out.
void RedFrenador::onCreate() { holdBall(false); }

void RedFrenador::holdBall(bool on) {
  for (auto& collider : ghostColliders)
    if (collider) collider->setEnabled(on);
}

void RedFrenador::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag("Ball")) return;
  holdBall(true);
  brake(other, kFrenoEntrada);
}

void RedFrenador::onTriggerExit(engine::Collider& other) {
  if (!other.gameObject().compareTag("Ball")) return;
  holdBall(false);
  brake(other, kFrenoSalida);
}
