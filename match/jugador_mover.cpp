// The footballer's play type, start positions and run-ups.
#include "match/jugador_mover.h"

#include <algorithm>

#include "core/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "match/con.h"
#include "match/match_simulation.h"
#include "match/pelota.h"
#include "match/spectacular_camera_controller.h"

namespace {

using engine::Vector3;
using Tipo = JugadorMover::TipoMovimiento;

// The scenes where missing state machines are looked up and the speed applied.
bool posesHere(std::string_view scene) {
  return JugadorMover::EscenaConRelevos(scene) || scene == "PlaySceneModeloNuevo";
}

float frameTime() { return engine::world().time().deltaTime; }

}  // namespace

bool JugadorMover::EscenaConRelevos(std::string_view scene) {
  return scene == kEscenaPartido || scene == "PlaySceneTocandoIA" || scene == "playScene_Portero";
}

void JugadorMover::onCreate() {
  const std::string& scene = engine::world().scenes().activeName();
  // Elsewhere only the per-frame step stops; the operations and routines still work.
  if (scene != kEscenaPartido) setEnabled(false);
  GameManager* gm = GameManager::Instance();
  activeShadows = gm && gm->Vfx();
  // Without a GameManager the effects count as off and the shadows go too.
  if (!activeShadows)
    for (auto* shadow : {&shadow1, &shadow2})
      if (*shadow) engine::destroy((*shadow)->gameObject());
  myTransform = &transform();
  // Kept before ChangeAnimationSpeed can run, which divides these originals and not the current
  // values. A one-second run-up is 0.5 at speed 2 and then 0.25 at speed 4; dividing the current
  // value would give 0.125.
  penaltyOriginalDuration = penaltyBeginDuration;
  penaltyKickOriginalDuration = penaltyKickDuration;
  directKickOriginalDuration = directKickDuration;
  cornerOriginalDuration = cornerDuration;
  dribbleOriginalDuration = dribbleDuration;
  if (!posesHere(scene)) return;
  if (!pelotaAnim)
    if (engine::GameObject* ghost = engine::GameObject::find("PlayerGhost"))
      pelotaAnim = ghost->getComponent<engine::Animator>();
  if (!jugadorAnim && transform().childCount() > 0)
    jugadorAnim = transform().child(0)->gameObject().getComponentInChildren<engine::Animator>(true);
  if (animationSpeed != 1) ChangeAnimationSpeed(animationSpeed);
}

void JugadorMover::onFrame() {
  if (!activeShadows) return;
  // The flat shadows keep their direction whatever the footballer does.
  if (shadow1) shadow1->setRotation(engine::Quaternion::euler(90, 45, 0));
  if (shadow2) shadow2->setRotation(engine::Quaternion::euler(90, -45, 0));
}

void JugadorMover::placeAt(Vector3 at) { transform().setPosition(at); }

void JugadorMover::setBool(std::string_view name, bool value) {
  if (jugadorAnim) jugadorAnim->setBool(name, value);
}

void JugadorMover::setTrigger(std::string_view name) {
  if (jugadorAnim) jugadorAnim->setTrigger(name);
}

void JugadorMover::canRotate(bool value) {
  if (cam) cam->CanRotate(value);
}

Vector3 JugadorMover::ballPosition() const { return pelotaTransform ? pelotaTransform->position() : Vector3{}; }

// On the ground, back along z from the ball by the first entry's z: a ball at z 30 and an entry of
// 4 give 26. With no entries he is put at the ball.
Vector3 JugadorMover::behindTheBallForPenalty() const {
  const Vector3 b = ballPosition();
  const float behind = lejaniaBalonMovimientos.empty() ? 0.0f : lejaniaBalonMovimientos.front().z;
  return {b.x, 0, b.z - behind};
}

// Call it before SetStartPosition and TriggerTiroFinal, which both choose by currentMove.
void JugadorMover::SetTipoTiro(TipoMovimiento tipo) {
  if (jugadorAnim) {
    jugadorAnim->resetTrigger("StrongKick");
    jugadorAnim->setEnabled(true);
  }
  // The penalty approach sets its own type.
  if (tipo != Tipo::PENALTY) currentMove = tipo;
}

// Takes the footballer's place and rotation, so he must be placed first; enabled here so that the
// trigger set next finds a running animator.
void JugadorMover::placeAnimatedBall() {
  if (!pelotaAnim) return;
  pelotaAnim->transform().setPositionAndRotation(transform().position(), transform().rotation());
  pelotaAnim->setEnabled(true);
}

// The position passed in is ignored: the place comes from currentMove and the ball or scene
// points. startPosition stays behind as the start of the run-up, and for free kicks and crosses
// pelotaStaticPos as its end.
void JugadorMover::SetStartPosition(Vector3) {
  const Vector3 b = ballPosition();
  switch (currentMove) {
    case Tipo::PENALTY:
      // A footballer who has finished the penalty approach stands on beginPenalFinalPos and stays
      // there; from elsewhere he goes back behind the ball.
      startPosition = (transform().position() - beginPenalFinalPos).magnitude() > 0.00001f ? behindTheBallForPenalty()
                                                                                           : beginPenalFinalPos;
      placeAt(startPosition);
      canRotate(false);
      break;
    case Tipo::FALTA:
    case Tipo::CENTRO:
    case Tipo::CENTRO_JUGADA: {
      const bool freeKick = currentMove == Tipo::FALTA;
      const auto& from = freeKick ? faltaPos : cornerPos;
      const auto& to = freeKick ? faltaPosFinal : cornerPosFinal;
      if (from) startPosition = from->position();
      if (to) pelotaStaticPos = to->position();
      placeAt(startPosition);
      canRotate(true);
      break;
    }
    case Tipo::PASE: {
      time = 0;
      const Vector3 ahead = pelotaTransform ? pelotaTransform->forward() : Vector3::forward();
      // 0.4 behind the ball along its own facing: a ball at x 2, z 20 facing +z gives z 19.6. The
      // height is then forced to the ground.
      startPosition = b - ahead * 0.4f;
      startPosition.y = 0;
      placeAt(startPosition);
      setTrigger("Dribble");
      canRotate(true);
      break;
    }
    case Tipo::JUGADA_DER:
    case Tipo::JUGADA_IZQ: {
      // One dribble's length behind the ball, so a dribble straight along +z ends at it: with
      // recorridoDribble 5 and the ball at z 20 he runs from 15 to 20.
      startPosition = {b.x, 0, b.z - recorridoDribble};
      placeAt(startPosition);
      placeAnimatedBall();
      const char* control = currentMove == Tipo::JUGADA_DER ? "ControlPechoIzq" : "ControlPechoDer";
      // Both animators get the same trigger, so that the ball's clip runs with the footballer's.
      if (pelotaAnim) pelotaAnim->setTrigger(control);
      setTrigger(control);
      canRotate(true);
      break;
    }
    case Tipo::CHILENA:
      startPosition = {b.x, 0, b.z};
      placeAt(startPosition);
      placeAnimatedBall();
      if (pelotaAnim) pelotaAnim->setTrigger("ControlChilena");
      setTrigger("ControlChilena");
      canRotate(false);
      break;
    default: engine::log::warning("tipo movimiento no definido"); break;
  }
  // runUpStep adds to this progress, and TriggerTiroPenalty and TriggerDribble do not reset it
  // themselves.
  time = 0;
}

void JugadorMover::TriggerTiroPenalty() {
  currentMove = Tipo::PENALTY;
  startPosition = behindTheBallForPenalty();
  placeAt(startPosition);
  startRoutine(TiroPenaltyCR());
}

void JugadorMover::TriggerTiroFinal() {
  // The run-ups share time and the footballer's position, so a dribble or approach still running
  // would advance the kick's progress and pull him aside.
  stopAllRoutines();
  time = 0;
  switch (currentMove) {
    case Tipo::PENALTY:
      placeAt(beginPenalFinalPos);
      startRoutine(TiroPenaltyFinalCR());
      // The penalty's kick: its clip meets the ball as the run-up ends.
      setTrigger("PenaltyKick");
      break;
    case Tipo::FALTA:
    case Tipo::TIRO_DIRECTO: startRoutine(TiroFaltaCR()); break;
    case Tipo::CENTRO:
    case Tipo::CENTRO_JUGADA: startRoutine(TiroCentroCR()); break;
    case Tipo::PASE:
    case Tipo::JUGADA_DER:
    case Tipo::JUGADA_IZQ: startRoutine(TiroJugada()); break;
    // No run-up: he kicks from under the ball, where SetStartPosition puts him.
    case Tipo::CHILENA: break;
  }
}

void JugadorMover::TriggerDribble() {
  if (pelotaTransform)
    if (Pelota* ball = pelotaTransform->gameObject().getComponent<Pelota>()) ball->animating = false;
  startRoutine(DribbleCR());
}

void JugadorMover::StopSprint() { setBool("CorrerDesmarque", false); }

// Strict limits: exactly on kLimiteX counts as outside. Low z is not limited.
bool JugadorMover::PlayerOnBounds() const {
  const Vector3 p = transform().position();
  return p.x > -kLimiteX && p.x < kLimiteX && p.z < kLimiteZ;
}

void JugadorMover::ChangeAnimationSpeed(float speed) {
  animationSpeed = speed;
  for (auto* animator : {&jugadorAnim, &pelotaAnim})
    if (*animator) (*animator)->setSpeed(speed);
  // A speed of nothing would stretch the run-ups without end; they keep their own lengths.
  const float divisor = speed > 0 ? speed : 1.0f;
  penaltyBeginDuration = penaltyOriginalDuration / divisor;
  penaltyKickDuration = penaltyKickOriginalDuration / divisor;
  directKickDuration = directKickOriginalDuration / divisor;
  cornerDuration = cornerOriginalDuration / divisor;
  dribbleDuration = dribbleOriginalDuration / divisor;
}

// ---- run-ups ----------------------------------------------------------------------------------

bool JugadorMover::runUpStep(Vector3 from, Vector3 to, float duration) {
  // time is a share of the run-up, not seconds: 0.5 s at 0.02 s a frame adds 0.04 a step and takes
  // about 25 steps. A duration of zero or less finishes in one step instead of being divided by.
  time += duration > 0 ? frameTime() / duration : 1;
  placeAt(Vector3::lerp(from, to, time));
  return time < 1;
}

// From `from` to `to` over `duration`, all read at every step: a placement in the same frame
// moves the start of a run-up that has not stepped yet.
engine::Routine JugadorMover::RunUp(const Vector3& from, const Vector3& to, const float& duration) {
  co_await engine::endOfFrame();
  while (runUpStep(from, to, duration)) co_await engine::endOfFrame();
}

// RunUp keeps references across its waits, so its arguments must be members that outlive this
// call, not temporaries.
engine::Routine JugadorMover::TiroPenaltyCR() { return RunUp(startPosition, beginPenalFinalPos, penaltyBeginDuration); }

engine::Routine JugadorMover::TiroPenaltyFinalCR() {
  return RunUp(beginPenalFinalPos, penalFinalPos, penaltyKickDuration);
}

engine::Routine JugadorMover::TiroFaltaCR() { return RunUp(startPosition, pelotaStaticPos, directKickDuration); }

engine::Routine JugadorMover::TiroCentroCR() { return RunUp(startPosition, pelotaStaticPos, cornerDuration); }

// One unit along the footballer's facing from where he stands at the first step.
engine::Routine JugadorMover::TiroJugada() {
  co_await engine::endOfFrame();
  // Read again because a dribble may have moved him since SetStartPosition. The end is fixed from
  // here, so turning during the kick does not bend the run.
  startPosition = transform().position();
  const Vector3 end = startPosition + transform().forward();
  while (runUpStep(startPosition, end, directKickDuration)) co_await engine::endOfFrame();
}

// The dribble follows the footballer's facing as it changes.
engine::Routine JugadorMover::DribbleCR() {
  co_await engine::endOfFrame();
  // The whole line swings about startPosition: halfway through a recorridoDribble of 4 he is 2
  // from the start along his present facing, so a turn shifts him sideways at once.
  while (runUpStep(startPosition, startPosition + transform().forward() * recorridoDribble, dribbleDuration))
    co_await engine::endOfFrame();
}
