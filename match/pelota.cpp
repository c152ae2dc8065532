// The ball's shot: the swipe starts the footballer's animation, the animation's contact frame
// applies the forces, and the ball reacts to what it meets and re-arms for the next play.
#include "match/pelota.h"

#include <cmath>
#include <string>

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
#include "match/colocar_jugadores_campo.h"
#include "match/con.h"
#include "match/crowd_animation.h"
#include "match/goal_keeper.h"
#include "match/goal_keeper_horizontal_fly.h"
#include "match/logica_barrera.h"
#include "match/match_simulation.h"
#include "match/shoot_gesture_listener.h"
#include "match/shot_forces.h"
#include "match/spectacular_camera_controller.h"
#include "match/ui_shot_indicator.h"

namespace {

using engine::ForceMode;
using engine::Vector3;

constexpr float kGestureRadius = 0.2f;

double now() { return engine::world().time().time; }

}  // namespace

engine::Rigidbody* Pelota::body() const { return rigidBodyComp.get(); }

// The scene's own reference wins over the shared one. Both may be null, so callers test the
// result.
MatchSimulation* Pelota::simulation() const { return sim ? sim.get() : con::sim.get(); }

ColocarJugadoresCampo* Pelota::players() const {
  MatchSimulation* s = simulation();
  return s ? s->jugadores.get() : nullptr;
}

// Having no simulation counts as a play in progress, which lets the swipe be armed on a pitch
// without a match.
bool Pelota::playInProgress() const {
  MatchSimulation* s = simulation();
  return !s || s->jugadaActiva;
}

void Pelota::onCreate() {
  _onHands = false;
  // The keeper's report timer starts at creation, so a touch in the first half second is not
  // reported.
  tRep = now();
  if (engine::GameObject* listener = engine::GameObject::findWithTag(ShootGestureListener::kTag)) {
    shootGestureListener = listener->getComponent<ShootGestureListener>();
    // The handler holds a Ref and tests it before using the ball. The id that add returns is what
    // onDestroy needs to unsubscribe.
    engine::Ref<Pelota> self(this);
    if (shootGestureListener)
      shotHandler_ = shootGestureListener->OnShotGesture.add([self](const ShootInfo& shot) {
        if (self) self->AnimarDisparo(shot);
      });
  }
  alturaPelota = 0.13f;
  cam = engine::GameObject::find("Camera");
  rigidBodyComp = gameObject().getComponent<engine::Rigidbody>();
  constantForceComponent = gameObject().getComponent<engine::ConstantForce>();
  if (rigidBodyComp) rigidBodyComp->setMaxAngularVelocity(kMaxAngularSpeed);

  // Exactly one footballer is meant to be live: the debug flag picks it, the other is deactivated,
  // and the animator and mover are taken from the live one.
  const bool debug = simulation() && simulation()->debug;
  engine::GameObject* normal = player ? player.get() : engine::GameObject::find("PlayerNoDebug");
  engine::GameObject* live = debug ? jugadorDebug.get() : normal;
  if (jugadorDebug) jugadorDebug->setActive(debug);
  if (normal) normal->setActive(!debug);
  if (live) {
    jugadorAnim = live->getComponentInChildren<engine::Animator>(true);
    jugadorMover = live->getComponent<JugadorMover>();
  }
  if (pelotaAnim && pelotaAnim->transform().childCount() > 0) fakeBall = pelotaAnim->transform().child(0);
}

void Pelota::onDestroy() {
  if (shootGestureListener) shootGestureListener->OnShotGesture.remove(shotHandler_);
}

void Pelota::onFrame() {
  // While an animation carries the ball, the real one copies the animated ball's first child,
  // position and rotation, every frame.
  if (animating && fakeBall) transform().setPositionAndRotation(fakeBall->position(), fakeBall->rotation());
}

void Pelota::onLateFrame() {
  // After the keeper's pose of this frame, so the held ball stays in his hand.
  if (_onHands && handBone) transform().setPosition(handBone->position());
}

// With no mover the shot counts as a penalty, so the switches on the kind still have a defined
// case.
Pelota::Tipo Pelota::GetTipoTiro() const { return jugadorMover ? jugadorMover->GetTipoTiro() : Tipo::PENALTY; }

void Pelota::setAnimFloat(std::string_view name, float value) {
  if (jugadorAnim) jugadorAnim->setFloat(name, value);
}

Vector3 Pelota::goalPoint() const { return porteria ? porteria->position() : Vector3{}; }

void Pelota::restoreTimeScale() { engine::world().time().timeScale = 1; }

void Pelota::armSwipe() {
  // Re-arming after a goal, or an animation that runs on after its play, gives no shot
  // outside a play.
  if (!playInProgress()) return;
  // Counts successful armings. A running watch compares this number with its own snapshot to learn
  // that the user was allowed to aim.
  ++arms_;
  if (shootGestureListener) shootGestureListener->EnableKickGesture();
}

void Pelota::disarmSwipe() {
  if (shootGestureListener) shootGestureListener->DisableKickGesture();
}

void Pelota::releaseKeeperHold() {
  _onHands = false;
  if (portero) portero->GoalKeeperSave(false);
}

// ---- the swipe and the kick ---------------------------------------------------------------

void Pelota::AnimarDisparo(const ShootInfo& obj) {
  // Only stores the swipe and starts the matching animation. Except in the default case, the force
  // comes later, when the animation reaches TriggerChute and that calls Chutar with the stored
  // shot.
  MatchSimulation* s = simulation();
  GameManager* gm = GameManager::Instance();
  // Until the first match's tutorial is done, a swipe kicks nothing.
  if (gm && !gm->GamePersistentData().Tutorial() && !(s && s->debug)) {
    if (s && s->uiShot) s->uiShot->ResetIndicatorPosition();
    return;
  }
  currentShoot = obj;
  auto trigger = [this](const char* name) {
    if (jugadorAnim) jugadorAnim->setTrigger(name);
  };
  auto runUp = [this](bool placeFirst) {
    if (!jugadorMover) return;
    if (placeFirst) jugadorMover->SetStartPosition({});
    jugadorMover->TriggerTiroFinal();
  };
  switch (GetTipoTiro()) {
    case Tipo::PENALTY:
      setAnimFloat("kickDir", obj.Force.x);
      runUp(true);
      break;
    case Tipo::FALTA:
      trigger("StrongKick");
      runUp(false);
      break;
    case Tipo::PASE:
      setAnimFloat("gestureIntensity", obj.gestureTime);
      trigger("GestureDone");
      break;
    case Tipo::CENTRO:
    case Tipo::CENTRO_JUGADA:
      trigger("Centro");
      runUp(false);
      break;
    case Tipo::TIRO_DIRECTO:
      trigger("StrongKick");
      runUp(true);
      break;
    case Tipo::JUGADA_DER:
    // Clears the chest-control trigger of the opposite side before the kick: a play from the right
    // resets the left one, and the other way round.
    case Tipo::JUGADA_IZQ:
      if (jugadorAnim)
        jugadorAnim->resetTrigger(GetTipoTiro() == Tipo::JUGADA_DER ? "ControlPechoIzq" : "ControlPechoDer");
      trigger("StrongKick");
      runUp(false);
      break;
    case Tipo::CHILENA:
      trigger("Chilena");
      if (pelotaAnim) pelotaAnim->setTrigger("Chilena");
      break;
    // A kind without an animation of its own is kicked at once.
    default: Chutar(); break;
  }
  if (ballTarget) ballTarget->SetPosition(goalPoint());
  // After an immediate kick the flag is already false and no watch is needed. Otherwise it is
  // still true, and the watch ends the play if the contact frame never comes.
  if (kickEnabled) awaitAnimation(Espera::Chute);
}

void Pelota::TriggerChute() {
  MatchSimulation* s = simulation();
  if (crowd) crowd->ActiveCrowd(true);
  if (s && s->animateCloth) s->ActivateCloth();
  if (spectacularCamera) {
    spectacularCamera->controlling = false;
    spectacularCamera->SetDribbling(false);
  }
  if (pelotaAnim) pelotaAnim->setTrigger("Reset");
  // The defenders and forwards are reset before the runs continue, and all of that comes before
  // Chutar, which makes its own StopDesmarque call. The wall hears of a free kick only after the
  // ball has been shot.
  const Tipo tipo = GetTipoTiro();
  if (ColocarJugadoresCampo* set = players()) {
    set->ResetDefensas();
    set->ResetDelanteros();
    if (tipo == Tipo::PASE || tipo == Tipo::JUGADA_DER || tipo == Tipo::JUGADA_IZQ) set->ContinuarDesmarque();
  }
  Chutar();
  if (tipo == Tipo::FALTA && barrera) barrera->PlayerShot();
}

void Pelota::Chutar() {
  // Gives at most one kick per enabling: the flag is cleared further down, so a repeated contact
  // frame changes nothing.
  if (!kickEnabled) return;
  MatchSimulation* s = simulation();
  if (ColocarJugadoresCampo* set = players()) set->StopDesmarque(true);
  if (portero && portero->_animator) portero->_animator->setEnabled(true);
  // Copied at each kick, so the sideways error follows the precision range in force at that
  // moment.
  maxDeltaDeviation = rangoPrecision;
  if (s && s->uiShot) s->uiShot->StopKickAnimation();
  // The body has to leave its kinematic state before the shot, because a kinematic body doesn't
  // respond to forces.
  SetLock(false);

  ApplyShot(body(), constantForceComponent.get(), currentShoot,
            {fuerza, maxDeltaDeviation, maxDeltaForce, factorAltura, impulso, factor, angularSmooth,
             GetTipoTiro() != Tipo::CHILENA});

  if (s) s->chutado = true;
  if (portero) portero->eventShootBegin();
  if (vueloPortero) vueloPortero->eventShoot();
  if (ballTarget) ballTarget->event_shoot();
  kickEnabled = false;
  // Tells a running watch that the kick has happened, whichever of its two waits it is in.
  ++kicks_;
  restoreTimeScale();
  if (shootGestureListener) shootGestureListener->gestureRadius = kGestureRadius;
  // Without a match simulation (a test pitch) nobody waits for the shot's end.
  if (s) s->LlamarFin(kFinAlChutar);
  disarmSwipe();
  if (con::sfx) con::sfx->PlayBallKick();
}

// ---- what the footballer's animation calls ---------------------------------------------------

void Pelota::EnableGesture() {
  if (crowd) crowd->ActiveCrowd(false);
  kickEnabled = true;
  armSwipe();
  if (ColocarJugadoresCampo* set = players()) set->StopDesmarque(false);
  // The keeper's animator rests while the user aims, and Chutar switches it on again.
  if (portero && portero->_animator) portero->_animator->setEnabled(false);
}

// The variant for a moving ball arms the kick but leaves the crowd, the runs and the keeper's
// animator as they are.
void Pelota::EnableGestureDribbling() {
  kickEnabled = true;
  armSwipe();
}

void Pelota::ConducirPelota() {
  SetLock(false);
  Vector3 d = (goalPoint() - transform().position()).normalized();
  d.y = 0;
  // The push is horizontal and scales with the run: with fuerzaDribble at 0.3, an animation speed
  // of 2 gives a factor of 0.6. A missing mover counts as speed 1.
  const float speed = jugadorMover ? jugadorMover->animationSpeed : 1.0f;
  if (engine::Rigidbody* b = body()) b->addForce(d * (fuerzaDribble * speed), ForceMode::Impulse);
}

void Pelota::RemoveMovimiento() { StopBall(body(), constantForceComponent.get()); }

void Pelota::SetLock(bool lockState) {
  if (engine::Rigidbody* b = body()) b->setKinematic(lockState);
}

void Pelota::SetGKControl() {
  // Both halves are needed: the flag makes onLateFrame follow the hand, and the lock keeps physics
  // from moving the ball in between.
  _onHands = true;
  SetLock(true);
}

void Pelota::Respawn() {
  armSwipe();
  setAnimFloat("kickDir", 0);
  restoreTimeScale();
  // Also stops a watch that is still waiting, so an earlier swipe can't end the play that starts
  // here.
  stopAllRoutines();
  SetLock(false);
  ColocarCamara();
  if (spectacularCamera) spectacularCamera->Stop();
  if (ColocarJugadoresCampo* set = players()) {
    set->ResetDefensas();
    set->ResetDelanteros();
  }
  OnRespawnTimeEnded.invoke();
  releaseKeeperHold();
}

// ---- contacts --------------------------------------------------------------------------------

void Pelota::onContactEnter(const engine::Contact& c) {
  const std::string& tag = c.tag();
  if (tag == "ground") {
    // A new ground contact restarts the drain timer, so a bouncing ball keeps its curl until it
    // has rolled for longer than effectDrainTime without a break.
    if (constantForceComponent && constantForceComponent->force != Vector3{}) drTime = 0;
  } else if (tag == "Goalkeeper") {
    touchedKeeper(c);
  } else if (tag == "Palo" && playInProgress() && simulation()) {
    if (con::sfx) con::sfx->PlayStick();
    simulation()->chutado = true;
  }
}

void Pelota::onContactStay(const engine::Contact& c) {
  if (c.tag() != "ground" || !constantForceComponent || constantForceComponent->force == Vector3{}) return;
  // A rolling ball loses four fifths of its curl every effectDrainTime seconds.
  drTime += engine::world().time().fixedDeltaTime;
  if (drTime <= effectDrainTime) return;
  drTime = 0;
  // A curl of 25 drops to 5 and then to 1, one step per drain period.
  constantForceComponent->force /= 5;
  if (MatchSimulation* s = simulation()) s->chutado = true;
}

void Pelota::touchedKeeper(const engine::Contact&) {
  MatchSimulation* s = simulation();
  if (!s || !s->jugadaActiva) return;
  // The pause of half a second keeps a ball that rattles against the keeper from repeating the
  // sound and restarting the timeout. The hand test below is outside it and runs at each new
  // contact during the play.
  if (!s->goal && now() - tRep > kReportePorteroMin) {
    tRep = now();
    if (con::sfx) con::sfx->PlaySFX(SFXManager::SoundType::PASS);
    s->LlamarFin(kFinAlPortero);
    if (portero) portero->eventShootFinish(false);
  }
  // Squared lengths save a root: with a limit of 0.1, a ball 0.08 away compares 0.0064 with 0.01
  // and is held.
  if (handBone && (transform().position() - handBone->position()).sqrMagnitude() <= _handMinDist * _handMinDist) {
    SetLock(true);
    if (portero) portero->GoalKeeperSave(true);
    _onHands = true;
  }
}

// ---- the watch on the footballer's animation ------------------------------------------------

void Pelota::awaitAnimation(Espera what) {
  // Only one watch runs at a time. The counters are passed by value, as a snapshot to compare with
  // after the wait.
  stopRoutine(waiting_);
  waiting_ = startRoutine(EsperarAnimacion(what, arms_, kicks_));
}

engine::Routine Pelota::EsperarAnimacion(Espera what, int armsAtStart, int kicksAtStart) {
  co_await engine::waitSeconds(tiempoMaximoAnimacion);
  MatchSimulation* s = simulation();
  // A kick satisfies either wait, but a new arming satisfies only Armado: with 3 arms at the start
  // and 4 now, a wait for Chute still counts as unfinished.
  const bool done = kicks_ != kicksAtStart || (what == Espera::Armado && arms_ != armsAtStart);
  if (!s || !s->jugadaActiva || done) co_return;
  engine::log::warning(std::string("Pelota: the footballer's animation did not ") +
                       (what == Espera::Chute ? "kick the ball" : "let the user aim") +
                       " in time; the play ends as a failure");
  // The swipe and the kick are both switched off before the end is requested, so a late contact
  // frame can't shoot in a play already given up.
  disarmSwipe();
  kickEnabled = false;
  s->LlamarFin(0);
}
