/*
 * Moves a teammate in two ways that must not overlap: routines slide it along support runs and
 * celebrations, and onFrame steps it toward a kicked ball while `mover` is set. The trigger
 * callbacks connect the two: a ball entering reach stops the routines, fixes the chase point and
 * asks `master` whether this teammate may go. The fixed step keeps `dentro` current, which makes
 * those callbacks ignore a fast ball bound for goal. ChooseAim, ShootBall and CompletarPase serve
 * the contact handlers of the body parts, and ResetAnim returns the shared flags and the parts to
 * their resting state.
 */
#include "match/companero_atacante.h"

#include <cmath>
#include <limits>
#include <string>

#include "core/sfx_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/constant_force.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "match/colocar_jugadores_campo.h"
#include "match/companero_cabeza.h"
#include "match/companero_cuerpo.h"
#include "match/companero_pies.h"
#include "match/con.h"
#include "match/face_toward.h"
#include "match/jugador_mover.h"
#include "match/match_simulation.h"
#include "match/pelota.h"
#include "match/player_shadows.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using Tipo = JugadorMover::TipoMovimiento;

MatchSimulation* simulation() { return con::sim.get(); }

// Without a simulation or a user mover the play counts as a penalty, so neither the pass nor the
// combination branches apply.
Tipo playType() {
  MatchSimulation* sim = simulation();
  return sim && sim->jugadorMover ? sim->jugadorMover->GetTipoTiro() : Tipo::PENALTY;
}

bool kicked() {
  MatchSimulation* sim = simulation();
  return sim && sim->chutado;
}

bool isBall(const engine::Collider& c) { return c.gameObject().compareTag("Ball"); }

float dt() { return engine::world().time().deltaTime; }

}  // namespace

void CompaneroAtacante::onCreate() {
  if (!animAtac) animAtac = gameObject().getComponentInChildren<engine::Animator>(true);
  pies_ = gameObject().getComponentInChildren<CompaneroPies>(true);
  cuerpo_ = gameObject().getComponentInChildren<CompaneroCuerpo>(true);
  cabeza_ = gameObject().getComponentInChildren<CompaneroCabeza>(true);
  if (bola) {
    ballBody_ = bola->gameObject().getComponent<engine::Rigidbody>();
    ballCurl_ = bola->gameObject().getComponent<engine::ConstantForce>();
  }
}

engine::Rigidbody* CompaneroAtacante::ballBody() const { return ballBody_.get(); }
engine::ConstantForce* CompaneroAtacante::ballCurl() const { return ballCurl_.get(); }
CompaneroPies* CompaneroAtacante::pies() const { return pies_.get(); }
CompaneroCuerpo* CompaneroAtacante::cuerpo() const { return cuerpo_.get(); }

void CompaneroAtacante::onFirstFrame() {
  if (engine::GameObject* set = engine::GameObject::find("Defensas"))
    master = set->getComponent<ColocarJugadoresCampo>();
  activeShadow = keepShadows(shadow1, shadow2);
}

void CompaneroAtacante::setBool(const char* name, bool value) {
  if (animAtac) animAtac->setBool(name, value);
}

void CompaneroAtacante::setLocomotion(Vector3 worldDirection) {
  if (!animAtac) return;
  // The inverse rotation turns a pitch direction into the teammate's own axes. Facing +x and
  // moving along +x gives Forward 6 and Strafe 0; moving along +z instead gives Forward 0 and
  // Strafe -6. A zero vector brings both back to rest.
  const Vector3 local = Quaternion::inverse(transform().rotation()) * worldDirection;
  animAtac->setFloat("Forward", local.z * kLocomotion);
  animAtac->setFloat("Strafe", local.x * kLocomotion);
}

// ---- runs -----------------------------------------------------------------------------------

void CompaneroAtacante::Desmarque() {
  // An earlier run or celebration would keep writing the position alongside the new routine.
  stopAllRoutines();
  if (animAtac) {
    animAtac->setEnabled(true);
    animAtac->setTrigger("Reset");
    animAtac->play("idle");
  }
  desmarque = true;
  setBool("CorrerDesmarque", true);
  direccion = Vector3::forward();
  // These plays start two units behind the laid-out place, so a pass run ends 3.5 units ahead of
  // it (-2 + 5.5) and a combination run 6 units ahead (-2 + 8).
  const Tipo tipo = playType();
  if (tipo == Tipo::PASE || tipo == Tipo::JUGADA_DER || tipo == Tipo::JUGADA_IZQ)
    transform().setPosition(transform().position() + Vector3{0, 0, -2});
  faceToward(transform(), Vector3::forward());
  startRoutine(DesmarqueCR());
}

engine::Routine CompaneroAtacante::DesmarqueCR() {
  // The start is read only after this wait, so it includes the step back made by Desmarque and
  // whatever else places the teammate in the same frame.
  co_await engine::endOfFrame();
  const Vector3 start = transform().position();
  const bool pase = playType() == Tipo::PASE;
  const float duration = pase ? desmarquePaseTime : desmarqueJugadaTime;
  const Vector3 end = start + Vector3{0, 0, pase ? 5.5f : 8.0f};
  desmarqueTime = 0;
  // The loop does not look at `desmarque`; stopping the routines is what cuts a run short.
  while (desmarqueTime < duration) {
    co_await engine::endOfFrame();
    desmarqueTime += dt();
    transform().setPosition(Vector3::lerp(start, end, desmarqueTime / duration));
  }
}

engine::Routine CompaneroAtacante::ContinuarDesmarque() {
  // The teammate may be destroyed while the routine is suspended, so `self` is tested after each
  // wait before a member is touched.
  engine::Ref<CompaneroAtacante> self(this);
  co_await engine::endOfFrame();
  if (!self) co_return;
  float timer = 0;
  const Vector3 start = transform().position();
  setBool("CorrerDesmarque", true);
  // Covers 1.5 units in 1 / modificadorVelocidad seconds, so a factor of 2 takes half a second;
  // the factor must be above zero for the timer to finish. A granted chase ends it early, since
  // both write the position.
  while (self && timer < 1 && !mover) {
    co_await engine::endOfFrame();
    if (!self) co_return;
    timer += dt() * modificadorVelocidad;
    transform().setPosition(Vector3::lerp(start, start + Vector3{0, 0, 1.5f}, timer));
  }
  if (!self) co_return;
  if (animAtac) animAtac->setFloat("Forward", 0);
  // Celebrations use the same animator flag, so it is cleared only when none is on.
  if (!celebrar) setBool("CorrerDesmarque", false);
}

void CompaneroAtacante::ResetFalta() {
  if (animAtac) {
    animAtac->setEnabled(true);
    animAtac->setTrigger("Reset");
  }
  mover = desmarque = false;
  setBool("correrDelantero", false);
}

void CompaneroAtacante::OrientarCentro() { faceTheUser(transform()); }

void CompaneroAtacante::ResetAnim() {
  if (animAtac) {
    animAtac->setEnabled(true);
    // A celebration trigger still pending would otherwise fire in the next play. The range has to
    // match the names CelebrationTime builds, 1 to 5.
    for (int i = 1; i <= 5; ++i) animAtac->resetTrigger("Celebracion" + std::to_string(i));
    animAtac->setFloat("Forward", 0);
    animAtac->setFloat("Strafe", 0);
  }
  desmarque = mover = false;
  if (!celebrar) setBool("CorrerDesmarque", false);
  if (cabeza_) cabeza_->ResetStatus();
  if (pies_) pies_->giroAPorteria = false;
  if (cuerpo_) {
    cuerpo_->giroAPorteria = false;
    // Undoes the header, which makes the body a trigger so that the ball can leave through it.
    cuerpo_->SetSolid(true);
  }
  remateCabeza = false;
}

void CompaneroAtacante::StopDesmarque(bool animationState) {
  desmarque = false;
  stopAllRoutines();
  if (animAtac) {
    // Passing false switches the animator off and so holds the current pose; Desmarque, ResetFalta
    // and ResetAnim switch it on again.
    animAtac->setEnabled(animationState);
    animAtac->setSpeed(1);
  }
}

// The result is squared, so limits must be squared too: a reach of 2 is compared as 4. With no
// ball it is infinite, and no teammate counts as near.
float CompaneroAtacante::DistanceToBall() const {
  return bola ? (bola->position() - transform().position()).sqrMagnitude() : std::numeric_limits<float>::infinity();
}

// The lock outlives this touch setup and holds until a shot or a header clears `lockedTarget`.
void CompaneroAtacante::SetTargetLocked(bool izq) {
  lockedTarget = true;
  targetLocked = izq ? target2 : target3;
}

bool CompaneroAtacante::PlayerOnBounds() const {
  const Vector3 p = transform().position();
  return p.x > -23 && p.x < 23 && p.z < 3;
}

// ---- the kicked ball -----------------------------------------------------------------------

Vector3 CompaneroAtacante::ClosestPointToSegment(Vector3 p1, Vector3 p2, const engine::Transform& entity,
                                                 bool matchHeight) {
  const Vector3 e = entity.position();
  if (matchHeight) p1.y = p2.y = e.y;
  const Vector3 along = p2 - p1;
  const float length2 = along.sqrMagnitude();
  // A ball with no way across the pitch: its own place is the nearest.
  if (length2 < 1e-8f) return p1;
  // The factor is not clamped, so the point may lie beyond either end. From (0,0,0) to (0,0,10)
  // with the entity at (3,0,20) it is 200 / 100 = 2, giving (0,0,20).
  return p1 + along * (Vector3::dot(e - p1, along) / length2);
}

bool CompaneroAtacante::ballIgnored() const {
  // A fast ball already on its way into the goal is not for a teammate.
  return dentro && ballBody_ && ballBody_->velocity().sqrMagnitude() > ignoreVel * ignoreVel;
}

void CompaneroAtacante::onFixedStep() {
  if (!kicked() || !bola || !ballBody_) return;
  const Vector3 v = ballBody_->velocity();
  const Vector3 flat{v.x, 0, v.z};
  // With almost no horizontal speed there is no direction to cast along, so the ball counts as not
  // heading for goal.
  if (flat.sqrMagnitude() < 1e-8f) {
    dentro = false;
    return;
  }
  // The ray is level and starts at the ball's height, so the ball's rise or fall plays no part in
  // whether it is heading for goal.
  const auto hit = engine::world().system<engine::PhysicsWorld>().raycast(bola->position(), flat.normalized(),
                                                                          kRayLength, capasReferencia);
  dentro = hit && hit->gameObject && hit->gameObject->name() == kGoalReference;
}

void CompaneroAtacante::onTriggerEnter(engine::Collider& other) {
  if (!isBall(other) || ballIgnored() || !kicked()) return;
  segmentPoint1 = bola ? bola->position() : Vector3{};
  const Vector3 v = ballBody_ ? ballBody_->velocity() : Vector3{};
  // The second point is where the ball would be after one second at its present velocity. Only the
  // line matters, as the result may lie past that point.
  puntoIntersect = ClosestPointToSegment(segmentPoint1, segmentPoint1 + v, transform(), true);
  // Restarts the second of chasing during which the teammate turns toward its direction.
  t = 0;
  haChutado = false;
  if (pies_) pies_->SetSolid(true);
  // Ends a support run before a chase can begin, so that only one of them moves the teammate.
  stopAllRoutines();
  mover = master && master->CheckAvailability(myID);
  desmarque = false;
  if (!celebrar) setBool("CorrerDesmarque", false);
  setBool("correrDelantero", true);
}

void CompaneroAtacante::onTriggerStay(engine::Collider& other) {
  // A zero `puntoIntersect` stands for no chase point computed yet.
  if (!isBall(other) || !kicked() || celebrar || puntoIntersect == Vector3{} || ballIgnored()) return;
  // The answer is asked for again on every stay, so the chase can be gained or lost while the ball
  // remains in reach.
  mover = master && master->CheckAvailabilityStay(myID);
  setBool("correrDelantero", true);
}

void CompaneroAtacante::onTriggerExit(engine::Collider& other) {
  if (!isBall(other)) return;
  mover = false;
  // A support run still under way keeps its animation; only a finished or cancelled one is brought
  // to rest here.
  if (desmarque) return;
  setBool("correrDelantero", false);
  if (!celebrar) setBool("CorrerDesmarque", false);
  setLocomotion({});
}

// With `defenders` only the defenders are tested; otherwise the other teammates and the user's
// footballer are. Both sides are squared, and a distance exactly at the limit counts as within.
bool CompaneroAtacante::someoneWithin(float distance, bool defenders) const {
  if (!master) return false;
  const Vector3 p = transform().position();
  const float d2 = distance * distance;
  if (defenders) {
    for (const auto& d : master->defensas)
      if (d && (d->transform().position() - p).sqrMagnitude() <= d2) return true;
    return false;
  }
  // The teammate itself is in this list and must be skipped, or its own zero distance would make
  // the answer true every time.
  for (const auto& c : master->companeros)
    if (c && c.get() != this && (c->transform().position() - p).sqrMagnitude() <= d2) return true;
  MatchSimulation* sim = simulation();
  return sim && sim->jugadorMover && (sim->jugadorMover->transform().position() - p).sqrMagnitude() <= d2;
}

void CompaneroAtacante::ChooseDirection() {
  // The limit is about 15.8 units per second. A ball at (12,0,12) squares to 288 and sends the
  // teammate to the stored crossing point; one at (10,0,10) squares to 200 and is followed
  // directly.
  const bool fast = ballBody_ && ballBody_->velocity().sqrMagnitude() > kFastBall2;
  const Vector3 toward = fast ? puntoIntersect : (bola ? bola->position() : puntoIntersect);
  direction = toward - transform().position();
}

void CompaneroAtacante::chase(float step) {
  ChooseDirection();
  // The stop zone is a square that ignores height: with a distance of 2, an offset of (1.9, 1.9)
  // stops the chase, while (2.5, 0) does not.
  if (std::fabs(direction.x) < minBallDistance && std::fabs(direction.z) < minBallDistance) {
    mover = false;
    return;
  }
  // Height is part of the normalised length, so a high ball slows the run. An offset of (3,4,0)
  // becomes (0.6,0.8,0), and the teammate covers 3.6 units per second, not 6.
  direccion = direction.normalized();
  if (t < 1) {
    direccion.y = 0;
    t += step;
    const Vector3 flat{direccion.x, 0, direccion.z};
    if (flat.sqrMagnitude() > 1e-8f)
      transform().setRotation(
          Quaternion::slerp(transform().rotation(), Quaternion::lookRotation(flat), step * rotationSpeed));
  }
  transform().setPosition(transform().position() + Vector3{direccion.x, 0, direccion.z} * (speedRemate * step));
  setLocomotion({direccion.x, 0, direccion.z});
}

void CompaneroAtacante::turnToward(Vector3 point, float step) {
  Vector3 flat = point - transform().position();
  // Flattening keeps the teammate upright, and the length test below avoids a look rotation from a
  // zero vector when the point is straight above or below.
  flat.y = 0;
  if (flat.sqrMagnitude() > 1e-8f)
    transform().setRotation(
        Quaternion::slerp(transform().rotation(), Quaternion::lookRotation(flat), step * rotationSpeed));
}

void CompaneroAtacante::onFrame() {
  const float step = dt();
  // Tested before the chase so that a crowding defender stops the step of this same frame.
  if (someoneWithin(kCrowded, true)) mover = false;
  if (mover) chase(step);
  // `haChutado`, set by a header, drops by itself after half a second.
  if (haChutado) {
    tChute += step;
    if (tChute >= 0.5f) {
      tChute = 0;
      haChutado = false;
    }
  }
  if (activeShadow) alignShadows(shadow1, shadow2);
}

// ---- finishing --------------------------------------------------------------------------------

Vector3 CompaneroAtacante::ChooseAim() const {
  const Vector3 p = transform().position();
  // The result is an offset from the teammate, not a place. Callers compare its squared length
  // with the shot range and use it as the ball's velocity.
  if (lockedTarget && targetLocked) return targetLocked->position() - p;
  Vector3 aim = target2 ? target2->position() - p : Vector3{};
  if (target3) {
    const Vector3 other = target3->position() - p;
    // On equal distances `target2` stays; with neither aim point the result is zero.
    if (!target2 || other.sqrMagnitude() < aim.sqrMagnitude()) aim = other;
  }
  return aim;
}

bool CompaneroAtacante::TouchCounts() {
  MatchSimulation* sim = simulation();
  return sim && sim->playOpen() && !sim->goal;
}

void CompaneroAtacante::CompletarPase(Pelota* ball) {
  // Used without a null test, so callers must have had TouchCounts return true first.
  MatchSimulation* sim = simulation();
  if (sim->jugadores) {
    sim->jugadores->StopDelanteros();
    sim->jugadores->StopDefensas();
  }
  sim->LlamarPase(kPase);
  if (ball) ball->RemoveMovimiento();
}

void CompaneroAtacante::RemateCabeza() {
  if (!animAtac || !target) return;
  // The side of the aim as the teammate faces: to its right a header to the right.
  const Vector3 toAim = target->position() - transform().position();
  // Facing (0,0,1) with the aim at (5,0,10), the y of the cross product is 5, a header to the
  // right. An aim dead ahead gives 0 and also goes right.
  const float side = Vector3::cross(transform().forward(), toAim).y;
  animAtac->setTrigger(side >= 0 ? "RemateCabezaDer" : "RemateCabezaIzq");
}

void CompaneroAtacante::ShootBall(Vector3 aim, bool spin) {
  // Half the shots rise a little more; none is scaled in height.
  const bool lift = engine::world().random().range(1, 3) == 1;
  if (ballCurl_) ballCurl_->clear();
  if (ballBody_) {
    // The offset serves as a velocity per second: with `variacion` 2, an aim of (3,1,12) leaves at
    // (6,1,24), or (6,6,24) with the lift.
    ballBody_->setVelocity({aim.x * variacion, aim.y + (lift ? kLift : 0.0f), aim.z * variacion});
    if (spin) ballBody_->addRelativeTorque(Vector3::up(), engine::ForceMode::Impulse);
  }
  if (con::sfx) con::sfx->PlayBallKick();
  mover = false;
  // The teammate is reset before the test below, so this happens even when the shot no longer
  // counts.
  ResetAnim();
  lockedTarget = false;
  // A shot after the play's end books nothing.
  if (!TouchCounts()) return;
  MatchSimulation* sim = simulation();
  sim->StopCR();
  sim->LlamarFin(kFinTrasRemate);
}

// ---- the celebration ------------------------------------------------------------------------

void CompaneroAtacante::StartCelebration(Vector3 point) {
  stopAllRoutines();
  // Set before the routine starts, because its loop runs only while this holds.
  celebrar = true;
  startRoutine(CelebrationTime(point));
}

engine::Routine CompaneroAtacante::CelebrationTime(Vector3 point) {
  setBool("CorrerDesmarque", true);
  faceToward(transform(), {point.x, 0, point.z});
  if (engine::GameObject* set = engine::GameObject::find("Defensas"))
    master = set->getComponent<ColocarJugadoresCampo>();
  float elapsed = 0;
  const float r = engine::world().random().range(0.0f, 1.0f);
  // Lasts 3 to 4 seconds, at most about 24 units at speed 6, and ends sooner at the pitch limits,
  // near another player or when `celebrar` is cleared.
  while (elapsed < r + 3 && PlayerOnBounds() && celebrar) {
    if (someoneWithin(kCrowded, false)) celebrar = false;
    transform().setPosition(transform().position() + transform().forward() * (kCelebrationSpeed * dt()));
    elapsed += dt();
    co_await engine::nextFrame();
  }
  celebrar = false;
  // The draw is 0 to 4, so the trigger is one of Celebracion1 to Celebracion5.
  if (animAtac) animAtac->setTrigger("Celebracion" + std::to_string(engine::world().random().range(0, 5) + 1));
  co_await engine::endOfFrame();
  setBool("CorrerDesmarque", false);
}

void CompaneroAtacante::StopCelebration() {
  // Stopping the routine skips its closing steps, so the flags it would have cleared are cleared
  // here.
  stopAllRoutines();
  celebrar = false;
  setBool("CorrerDesmarque", false);
  if (animAtac) animAtac->setTrigger("Reset");
}
