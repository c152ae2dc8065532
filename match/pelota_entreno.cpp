/*
 * Takes the training ball from its placement through the swipe and the kick to the keeper's hands.
 * A placement puts it at a random spot, locked and with the swipe off, until EnableGesture allows
 * a shot. The swipe stores its data and starts a fixed wait, after which Chutar applies the forces
 * and has the training manager start the respawn. The kickEnabled flag links these steps and
 * limits each enabling to one kick. A caught ball follows the hand bone every frame until the next
 * placement clears the hold.
 */
#include "match/pelota_entreno.h"

#include <cmath>

#include "core/game_manager.h"
#include "core/sfx_manager.h"
#include "engine/anim/animator.h"
#include "engine/physics/constant_force.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "match/ball_target.h"
#include "match/con.h"
#include "match/entrenos_manager.h"
#include "match/face_toward.h"
#include "match/goal_keeper.h"
#include "match/goal_keeper_horizontal_fly.h"
#include "match/jugador_mover.h"
#include "match/shoot_gesture_listener_entreno.h"
#include "match/shot_forces.h"
#include "match/spectacular_cam_entreno.h"
#include "match/ui_shot_indicator.h"

namespace {

using engine::Vector3;

constexpr float kGestureRadius = 0.2f;

double now() { return engine::world().time().time; }

// Looked up by name at each call and never stored, so every caller has to accept null.
EntrenosManager* trainingManager() {
  engine::GameObject* object = engine::GameObject::find(EntrenosManager::kObjectName);
  return object ? object->getComponent<EntrenosManager>() : nullptr;
}

// True when one of the three flags that the training panel sets is on.
bool trainingMode() {
  const GameManager* gm = GameManager::Instance();
  return gm && (gm->entrPotencia || gm->entrPrecision || gm->entrResistencia);
}

}  // namespace

engine::Rigidbody* PelotaEntreno::body() const { return rigidBodyComp.get(); }

void PelotaEntreno::onCreate() {
  tRep = now();
  rigidBodyComp = gameObject().getComponent<engine::Rigidbody>();
  constantForceComponent = gameObject().getComponent<engine::ConstantForce>();
  if (engine::GameObject* listener = engine::GameObject::findWithTag(ShootGestureListenerEntreno::kTag))
    shootGestureListener = listener->getComponent<ShootGestureListenerEntreno>();
  if (shootGestureListener) {
    engine::Ref<PelotaEntreno> self(this);
    shotHandler_ = shootGestureListener->OnShotGesture.add([self](const ShootInfo& shot) {
      if (self) self->AnimarDisparo(shot);
    });
  }
  cam = engine::GameObject::find("Camera");
  if (engine::GameObject* goal = engine::GameObject::findWithTag("porteria")) porteria = &goal->transform();
  if (engine::GameObject* kicker = engine::GameObject::find("PlayerNoDebug/posicionCuerpo"))
    jugadorAnim = kicker->getComponentInChildren<engine::Animator>(true);
  // The training has no debug footballer; one the scene lacks is simply not there.
  if (jugadorDebug) jugadorMover = jugadorDebug->getComponent<JugadorMover>();
}

void PelotaEntreno::onFirstFrame() {
  alturaPelota = 0.13f;
  if (engine::Rigidbody* b = body()) b->setMaxAngularVelocity(kMaxAngularSpeed);
}

void PelotaEntreno::onDestroy() {
  if (shootGestureListener) shootGestureListener->OnShotGesture.remove(shotHandler_);
}

void PelotaEntreno::onFrame() {
  if (animating && fakeBall) transform().setPositionAndRotation(fakeBall->position(), fakeBall->rotation());
  // Runs after the animated ball's copy, so the hand wins if both states are set.
  if (_onHands && handBone) transform().setPosition(handBone->position());
}

Vector3 PelotaEntreno::goalPoint() const { return porteria ? porteria->position() : Vector3{}; }

void PelotaEntreno::disarmSwipe() {
  if (shootGestureListener) shootGestureListener->DisableKickGesture();
}

// ---- the swipe and the kick ---------------------------------------------------------------

void PelotaEntreno::AnimarDisparo(const ShootInfo& obj) {
  // The contact moment is a fixed delay after the swipe here, not an animation event, so
  // kRetrasoChute has to match the kick animation.
  currentShoot = obj;
  if (jugadorAnim) jugadorAnim->setTrigger("ChutarEntreno");
  if (uiShoot) uiShoot->StopKickAnimation();
  startRoutine(Chute());
}

engine::Routine PelotaEntreno::Chute() {
  co_await engine::waitSeconds(kRetrasoChute);
  // A second swipe inside the wait has replaced the shot; its own wait finds no kick left.
  Chutar();
}

void PelotaEntreno::Chutar() {
  if (!kickEnabled) return;
  if (uiShoot) uiShoot->HidePanel();
  maxDeltaDeviation = rangoPrecision;
  // Placement leaves the body kinematic, and forces act on it only once it is unlocked.
  SetLock(false);
  if (con::sfx) con::sfx->PlayBallKick();
  ApplyShot(body(), constantForceComponent.get(), currentShoot,
            {fuerza, maxDeltaDeviation, maxDeltaForce, factorAltura, impulso, factor, angularSmooth, true});

  funcionaporfavor = true;
  if (EntrenosManager* manager = trainingManager()) {
    // The routine is started on the manager and so belongs to it: stopping the ball's own routines
    // doesn't cancel the respawn. Chutado is called only when a training flag is set.
    manager->startRoutine(manager->Respawn(kTiempoRespawn));
    if (trainingMode()) manager->Chutado();
  }
  if (portero) portero->eventShootBegin();
  if (vueloPortero) vueloPortero->eventShoot();
  if (ballTarget) ballTarget->event_shoot();
  kickEnabled = false;
  engine::world().time().timeScale = 1;
  if (shootGestureListener) shootGestureListener->gestureRadius = kGestureRadius;
  disarmSwipe();
}

void PelotaEntreno::EnableGesture() {
  kickEnabled = true;
  if (shootGestureListener) shootGestureListener->EnableKickGesture();
}

void PelotaEntreno::RemoveMovimiento() { StopBall(body(), constantForceComponent.get()); }

void PelotaEntreno::SetLock(bool lockState) {
  if (engine::Rigidbody* b = body()) b->setKinematic(lockState);
}

// ---- contacts --------------------------------------------------------------------------------

void PelotaEntreno::onContactEnter(const engine::Contact& c) {
  const std::string& tag = c.tag();
  if (tag == "Goalkeeper") {
    // Limits the sound and the keeper's event to one per pause; the hand test after it runs at
    // each new contact.
    if (now() - tRep > kReportePorteroMin) {
      tRep = now();
      if (con::sfx) con::sfx->PlaySFX(SFXManager::SoundType::PASS);
      if (portero) portero->eventShootFinish(false);
    }
    CheckHandProximity();
  } else if (tag == "Palo") {
    if (con::sfx) con::sfx->PlayStick();
  }
}

void PelotaEntreno::CheckHandProximity() {
  // Compares squares, so the limit is squared too. A missing hand bone means the ball can't be
  // caught.
  if (!handBone || (transform().position() - handBone->position()).sqrMagnitude() > _handMinDist * _handMinDist) return;
  SetLock(true);
  if (portero) portero->GoalKeeperSave(true);
  _onHands = true;
}

// ---- placement -------------------------------------------------------------------------------

void PelotaEntreno::ColocarBalonEnCampo(int azar) {
  // Drops what the last shot left behind. With _onHands still set, onFrame would pull the newly
  // placed ball back to the hand.
  _onHands = animating = funcionaporfavor = camLateral = false;
  SetLock(false);
  engine::Random& random = engine::world().random();
  float x = random.range(-20.0f, 22.0f), z = 0;
  // The power zone draws a whole-number z from -20 to -13, the precision zone a fractional one
  // from -31 to -29; x has the same range for both.
  if (azar == kPotencia) {
    z = static_cast<float>(random.range(-20, -13));
  } else if (azar == kPrecision) {
    z = random.range(-31.0f, -29.0f);
  } else {
    engine::log::warning("PelotaEntreno: no training placement " + std::to_string(azar) + "; the power zone is used");
    z = static_cast<float>(random.range(-20, -13));
  }
  if (EntrenosManager* manager = trainingManager()) manager->goal = false;
  transform().setPositionAndRotation({x, alturaPelota, z}, engine::Quaternion::identity());
  SetLock(true);
  RemoveMovimiento();
  kickEnabled = false;
  disarmSwipe();
  // Has to follow the placement, because the camera and the footballer are positioned from where
  // the ball is now.
  ColocarCamara();
  if (spectacularCamera) spectacularCamera->Stop();
  OnRespawnTimeEnded.invoke();
  if (portero) portero->GoalKeeperSave(false);
}

void PelotaEntreno::ColocarCamara() {
  if (spectacularCamera) spectacularCamera->ResetCamPosition();
  const Vector3 ball = transform().position();
  if (cam) {
    cam->transform().setPosition(ball);
    // The view goes to the goal unless camLateral is set and the area's centre exists.
    // ColocarBalonEnCampo clears that flag first, so its placements look at the goal.
    cam->transform().lookAt(camLateral && centroArea ? centroArea->position() : goalPoint());
  }
  if (player) {
    // Puts the footballer on the line from the world's origin through the ball, beyond it. For a
    // ball at x 3, z -4 the cosine is 0.6 and the sine -0.8, so a distance of 1 would give x 3.6,
    // z -4.8.
    const float theta = std::atan2(ball.z, ball.x);
    player->transform().setPosition(
        {ball.x + kDistanciaJugador * std::cos(theta), 0, ball.z + kDistanciaJugador * std::sin(theta)});
  }
  OrientarJugador(goalPoint());
  animating = false;
  if (spectacularCamera) spectacularCamera->controlling = false;
  if (uiShoot) uiShoot->ResetIndicatorPosition();
  if (spectacularCamera) spectacularCamera->SetDribbling(false);
  OrientarJugador(goalPoint());
}

// Turns the child body toward the ball, so it has to run after both the ball and the footballer
// have been moved. Without a footballer or that child nothing happens.
void PelotaEntreno::OrientarJugador(Vector3) {
  // The body stands where "PlayerNoDebug" does, as its child.
  if (engine::Transform* body = player ? player->transform().find("posicionCuerpo") : nullptr)
    faceToward(*body, transform().position());
}

void PelotaEntreno::OrientarPelota(Vector3 objetivo) { faceToward(transform(), objetivo); }
