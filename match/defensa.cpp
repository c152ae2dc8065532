/*
 * Moves a defender in two ways: a timed marking run, set up by Desmarque and stepped by the
 * DesmarqueCR routine, and a chase of the ball, stepped by onFrame while `mover` is set. The
 * trigger callbacks raise and drop `mover`, but only once the simulation says the ball has been
 * kicked. A block by body or legs goes through stopBall before the end of play is requested. The
 * match and the user's footballer are looked up through `con` at each use and may be absent.
 */
#include "match/defensa.h"

#include <string>

#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "match/colocar_jugadores_campo.h"
#include "match/con.h"
#include "match/face_toward.h"
#include "match/jugador_mover.h"
#include "match/match_simulation.h"
#include "match/pelota.h"
#include "match/player_shadows.h"

namespace {

using engine::Vector3;
using Tipo = JugadorMover::TipoMovimiento;

MatchSimulation* simulation() { return con::sim.get(); }

JugadorMover* footballer() {
  MatchSimulation* sim = simulation();
  return sim ? sim->jugadorMover.get() : nullptr;
}

Vector3 footballerPosition() { return footballer() ? footballer()->transform().position() : Vector3{}; }

float between(float a, float b) { return engine::world().random().range(a, b); }

bool isBall(const engine::Collider& c) { return c.gameObject().compareTag("Ball"); }

}  // namespace

void Defensa::onCreate() {
  animDefens = gameObject().getComponentInChildren<engine::Animator>(true);
  activeShadows = keepShadows(shadow1, shadow2);
}

void Defensa::setBool(const char* name, bool value) {
  if (animDefens) animDefens->setBool(name, value);
}

// "Forward" and "Strafe" from a world direction, in the defender's own axes.
void Defensa::setLocomotion(Vector3 worldDirection, float factor) {
  if (!animDefens) return;
  // A defender turned to world -z who moves toward +z gets a local z of -1, so "Forward" receives
  // -factor.
  const Vector3 local = engine::Quaternion::inverse(transform().rotation()) * worldDirection;
  animDefens->setFloat("Forward", local.z * factor);
  animDefens->setFloat("Strafe", local.x * factor);
}

void Defensa::ResetFalta() {
  if (animDefens) {
    animDefens->setEnabled(true);
    animDefens->setTrigger("Reset");
    animDefens->play("idle");
  }
  mover = false;
}

void Defensa::OrientarCentro() { faceTheUser(transform()); }

void Defensa::ResetAnim() {
  if (animDefens) {
    animDefens->setEnabled(true);
    animDefens->setTrigger("Reset");
  }
  setBool("defensaCorrer", true);
  setLocomotion({}, 0);
  mover = false;
}

// Cancels the marking run wherever it has got to. Passing false also disables the animator, which
// holds the pose until ResetFalta, ResetAnim or Desmarque enables it again.
void Defensa::StopDesmarque(bool animationState) {
  if (animDefens) {
    animDefens->setEnabled(animationState);
    animDefens->setSpeed(1);
  }
  stopAllRoutines();
}

void Defensa::Desmarque(Vector3 position) {
  stopAllRoutines();
  if (animDefens) {
    animDefens->setEnabled(true);
    animDefens->setTrigger("Reset");
  }
  mover = false;
  setBool("defensaCorrer", true);
  // A zero position means there is no teammate to mark, and the defender guards the user's
  // footballer instead.
  if (position != Vector3{}) {
    // Just goal-side of the teammate it marks.
    const Vector3 r = Vector3{between(-1, 1), between(-1, 1), 0}.normalized();
    direccion = Vector3::forward();
    // Only the x of `r` is used, so he stands at most 1 to the side and 1.5 to 2.5 further along
    // z.
    transform().setPosition({position.x - r.x, 0, position.z + between(1.5f, 2.5f)});
    faceTheUser(transform());
    setLocomotion(direccion, speed);
  } else {
    defiendeJugador = true;
    Vector3 at = footballerPosition() + Vector3{between(-0.2f, 0.2f), 0, between(8, 15)};
    const Tipo tipo = footballer() ? footballer()->GetTipoTiro() : Tipo::PENALTY;
    if (tipo == Tipo::JUGADA_DER || tipo == Tipo::JUGADA_IZQ) at.z += 2 * modificadorVelocidad;
    // The goal line is at z 0. A user at z -6 with a draw of 10 would put the defender at 4,
    // behind the goal line, so he is set at z 1.
    if (at.z > 0.5f) at = {at.x, 0, 1};
    transform().setPosition(at);
    direccion = (footballerPosition() - at).normalized();
    faceTheUser(transform());
    if (animDefens) {
      animDefens->setFloat("Forward", 1);
      animDefens->setFloat("Strafe", 0);
    }
  }
  // Started last, because the routine takes its start point from the position set above.
  startRoutine(DesmarqueCR());
}

engine::Routine Defensa::DesmarqueCR() {
  co_await engine::endOfFrame();
  const Vector3 start = transform().position();
  const bool pase = footballer() && footballer()->GetTipoTiro() == Tipo::PASE;
  const float duration = pase ? desmarquePaseTime : desmarqueJugadaTime;
  // Distance and duration go together: 4 units in 1.733 s and 6.5 in 3.133 s both come to a little
  // over 2 units a second.
  const float distance = pase ? 4.0f : 6.5f;
  Vector3 end = start + Vector3{0, 0, distance};
  if (defiendeJugador) {
    direccion = (footballerPosition() - start).normalized();
    end = start + direccion * distance;
    if (end.z <= footballerPosition().z) end.z += 1;
  }
  desmarqueTime = 0;
  while (desmarqueTime < duration) {
    co_await engine::endOfFrame();
    desmarqueTime += engine::world().time().deltaTime;
    transform().setPosition(Vector3::lerp(start, end, desmarqueTime / duration));
    setLocomotion(direccion, speed);
    const Vector3 user = footballerPosition();
    faceToward(transform(), {user.x, 0, user.z});
  }
}

void Defensa::EnfadoGolEncajado() {
  // The added 1 turns a draw of 0 into "Defeat1".
  if (animDefens) animDefens->setTrigger("Defeat" + std::to_string(engine::world().random().range(0, 4) + 1));
}

// ---- the ball -------------------------------------------------------------------------------

void Defensa::onTriggerStay(engine::Collider& other) {
  MatchSimulation* sim = simulation();
  if (!isBall(other) || !sim || sim->goal || !sim->chutado) return;
  // Restarts the one-second turning window in onFrame, so he keeps turning for as long as the ball
  // stays in the zone.
  t = 0;
  mover = true;
  setBool("defensaCorrer", true);
}

void Defensa::onTriggerExit(engine::Collider& other) {
  MatchSimulation* sim = simulation();
  // Unlike onTriggerStay, this does not test for a goal, so a ball that leaves the zone after one
  // still ends the chase.
  if (!isBall(other) || !sim || !sim->chutado) return;
  mover = false;
  setBool("defensaCorrer", true);
  setLocomotion({}, 0);
}

void Defensa::onFrame() {
  if (mover && pelota) {
    direction = pelota->transform().position() - transform().position();
    direccion = direction.normalized();
    const float dt = engine::world().time().deltaTime;
    // The direction is normalized with its height included, so a high ball slows the run: an
    // offset of (3, 4, 0) gives x 0.6 and a ground speed of 3 instead of 5.
    transform().setPosition(transform().position() + Vector3{direccion.x, 0, direccion.z} * (speedDefensa * dt));
    if (t < 1) {
      direccion.y = 0;
      t += dt;
      const Vector3 flat{direccion.x, 0, direccion.z};
      // A ball straight overhead gives no heading to look along.
      if (flat.sqrMagnitude() > 1e-8f)
        transform().setRotation(
            engine::Quaternion::slerp(transform().rotation(), engine::Quaternion::lookRotation(flat), dt * kTurnRate));
    }
    setLocomotion(direccion, speedDefensa);
  }
  if (activeShadows) alignShadows(shadow1, shadow2);
}

void Defensa::stopBall() {
  MatchSimulation* sim = simulation();
  if (sim && sim->jugadores) {
    sim->jugadores->StopDelanteros();
    sim->jugadores->StopDefensas();
  }
  if (sim && sim->disparo) sim->disparo->RemoveMovimiento();
}

void Defensa::BlockedByBody() {
  MatchSimulation* sim = simulation();
  if (!sim || sim->goal) return;
  stopBall();
  sim->LlamarFin(kFinBloqueo);
  if (animDefens) animDefens->setTrigger("controlPecho");
}

// Clearing `chutado` as well closes both trigger callbacks, so the ball cannot set the defender
// running again; a body block leaves that flag set.
void Defensa::BlockedByLegs() {
  MatchSimulation* sim = simulation();
  if (!sim || sim->goal) return;
  stopBall();
  sim->chutado = false;
  sim->LlamarFin(kFinBloqueo);
  mover = false;
}
