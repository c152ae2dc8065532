/*
 * A swipe reaches Chutar through the handler added on the first frame; Chutar applies the forces,
 * clears kickEnabled and sets respawnTime. The countdown in onFrame runs only while kickEnabled is
 * false, and at its end Respawn puts the ball back and allows the next kick. Since kickEnabled
 * starts false and respawnTime at zero, the same path places the ball at the start.
 */
#include "match/pruebas_pelota.h"

#include <cstdio>

#include "engine/physics/constant_force.h"
#include "engine/physics/rigidbody.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "match/face_toward.h"
#include "match/shoot_gesture_listener.h"
#include "match/shot_forces.h"
#include "match/spectacular_camera_controller.h"

namespace {

// The test ball's spot, on the right of the area facing the goal.
constexpr engine::Vector3 kSpot{20, 0.11f, -1};
constexpr float kGestureRadius = 0.2f;

std::string text(engine::Vector3 v) {
  char out[128];
  std::snprintf(out, sizeof out, "(%f, %f, %f)", v.x, v.y, v.z);
  return out;
}

}  // namespace

void PruebasPelota::onFirstFrame() {
  if (engine::GameObject* listener = engine::GameObject::findWithTag(ShootGestureListener::kTag))
    shootGestureListener = listener->getComponent<ShootGestureListener>();
  if (shootGestureListener) {
    engine::Ref<PruebasPelota> self(this);
    // The handler checks its reference before use, and the number kept here lets onDestroy remove
    // it.
    shotHandler_ = shootGestureListener->OnShotGesture.add([self](const ShootInfo& shot) {
      if (self) self->Chutar(shot);
    });
  }
  cam = engine::GameObject::find("Camera");
  if (engine::GameObject* goal = engine::GameObject::findWithTag("porteria")) porteria = &goal->transform();
  rigidBodyComp = gameObject().getComponent<engine::Rigidbody>();
  constantForceComponent = gameObject().getComponent<engine::ConstantForce>();
  // Kept so that Chutar can restore the lift after a shot.
  guardarFuerzaDeY = fuerzaY;
}

void PruebasPelota::onDestroy() {
  if (shootGestureListener) shootGestureListener->OnShotGesture.remove(shotHandler_);
}

void PruebasPelota::onFrame() {
  if (kickEnabled) return;
  respawnTime -= engine::world().time().deltaTime;
  if (respawnTime < 0) Respawn();
}

void PruebasPelota::onLateFrame() {
  if (!constantForceComponent) return;
  const float fade = engine::world().time().deltaTime * kFrenoCurva;
  constantForceComponent->relativeForce = engine::Vector3::lerp(constantForceComponent->relativeForce, {}, fade);
}

void PruebasPelota::Respawn() {
  engine::world().time().timeScale = 1;
  stopAllRoutines();
  if (rigidBodyComp) rigidBodyComp->setKinematic(false);
  ColocarBalon();
  ColocarCamara();
  if (spectacularCamera) spectacularCamera->Stop();
  OnRespawnTimeEnded.invoke();
}

void PruebasPelota::ColocarBalon() {
  // The body is kinematic while the transform moves it, and is released before StopBall.
  if (rigidBodyComp) rigidBodyComp->setKinematic(true);
  transform().setPosition(kSpot);
  if (porteria) faceToward(transform(), porteria->position());
  if (rigidBodyComp) rigidBodyComp->setKinematic(false);
  StopBall(rigidBodyComp.get(), constantForceComponent.get());
  // Ends the countdown in onFrame and lets the next swipe through.
  kickEnabled = true;
  ColocarCamara();
  if (spectacularCamera) spectacularCamera->Stop();
  OnRespawnTimeEnded.invoke();
}

void PruebasPelota::ColocarCamara() {
  if (!cam) return;
  cam->transform().setPosition(transform().position());
  if (porteria) cam->transform().lookAt(porteria->position());
}

void PruebasPelota::Chutar(const ShootInfo& shot) {
  if (!kickEnabled) return;
  if (engine::Rigidbody* b = rigidBodyComp.get()) {
    const engine::Vector3 force = shot.Force * fuerza;
    b->addForce(force);
    engine::log::info("PruebasPelota: force " + text(force));
    // A rangoPrecision of 50 pushes the ball along world x with a force between -50 and 50.
    b->addForce({engine::world().random().range(-rangoPrecision, rangoPrecision), 0, 0});
    b->addForce(engine::Vector3::up() * fuerzaY);
    // The sign of Curve picks the side: -0.5 with an impulso of 4 gives -2 times the perpendicular
    // force.
    b->addForce(shot.PerpendicularForce * (shot.Curve * impulso), engine::ForceMode::Impulse);
    engine::log::info("PruebasPelota: perpendicular force " + text(shot.PerpendicularForce));
    b->addTorque({-2, 0, 0}, engine::ForceMode::Impulse);
  }
  if (constantForceComponent) constantForceComponent->force = shot.PerpendicularForce * (shot.Curve * factor);
  kickEnabled = false;
  engine::world().time().timeScale = 1;
  // A changed fuerzaY thus lasts for one shot.
  fuerzaY = guardarFuerzaDeY;
  if (shootGestureListener) shootGestureListener->gestureRadius = kGestureRadius;
  respawnTime = kRespawnTrasChute;
  funcionaporfavor = true;
}

// Shortens the wait to one second, once per shot: the flag stays false until the next Chutar, so
// repeated calls cannot restart the countdown.
void PruebasPelota::IniciarRespawn() {
  if (!funcionaporfavor) return;
  respawnTime = 1;
  funcionaporfavor = false;
}

// Clearing kickEnabled is what starts the countdown, so with seconds at 2 the ball returns about 3
// s after the start. A Respawn in the meantime stops this routine.
engine::Routine PruebasPelota::AutoRespawn(float seconds) {
  co_await engine::waitSeconds(seconds);
  kickEnabled = false;
  respawnTime = 1;
}
