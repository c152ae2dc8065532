// The outcomes of a play: the pitch reports a failure, a completed pass, an assist chance
// or a goal, each after a delay; the report due is booked into the match, the event list
// and the career, and the minute loop goes on. A goal first runs its 10-second sequence.
#include "core/game_manager.h"
#include "core/sfx_manager.h"
#include "core/shake_ui.h"
#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "match/ball_target.h"
#include "match/con.h"
#include "match/goal_keeper.h"
#include "match/goal_keeper_horizontal_fly.h"
#include "match/jugador_mover.h"
#include "match/match_simulation.h"
#include "match/match_text.h"
#include "match/pelota.h"
#include "match/ui_shot_indicator.h"

namespace {

// LlamarGoal passes this to Goal, which waits it in two parts: 0.25 s up to the goal effect, then
// 10 - 0.25 = 9.75 s until the booking.
constexpr float kGoalSequenceSeconds = 10;
constexpr float kGoalMessageDelay = 0.25f;
constexpr float kAssistChanceSeconds = 2;
constexpr int kGoalFontSize = 300, kAssistFontSize = 165;
// After every outcome the ball waits here for the next play.
constexpr int kBalonAparcado = 3;

// Null without a game manager; the callers test for it, so a match then still runs but adds
// nothing to the career totals.
GamePersistentData* record() {
  GameManager* gm = GameManager::Instance();
  return gm ? &gm->GamePersistentData() : nullptr;
}

ShakeUI* shakeOf(const engine::Ref<engine::Text>& message) {
  return message ? message->gameObject().getComponent<ShakeUI>() : nullptr;
}

}  // namespace

// Once the goal sequence has set goal, later failure, pass and assist reports are refused.
// Accepting one would call stopAllRoutines and cancel the sequence before its goal is booked.
// raisePlay clears the flag for the next play.
bool MatchSimulation::reportAccepted(const char* report) const {
  if (jugando && playOpen_ && !goal) return true;
  engine::log::info(std::string("MatchSimulation: ") + report +
                    (goal ? " after the play's goal" : " with no play open") + " is ignored");
  return false;
}

void MatchSimulation::LlamarFin(float time) {
  if (!reportAccepted("a failure report")) return;
  // A new report replaces the pending one, so the latest timer decides. If the cancelled routine
  // was Pasar, its pase flag stays set and Fallar books the pass after all.
  stopAllRoutines();
  startRoutine(TiempoHastaFail(time));
}

void MatchSimulation::LlamarPase(float time) {
  if (!reportAccepted("a pass report")) return;
  stopAllRoutines();
  startRoutine(Pasar(time));
}

// Opens a 2-second window. A goal inside it cancels the timer and, because asistencia is set, Goal
// books it as an assist; otherwise the timer ends the play through Fallar. The pass itself is
// credited here at once, whichever way the play ends.
void MatchSimulation::PaseAsis() {
  if (!reportAccepted("an assist chance")) return;
  stopAllRoutines();
  startRoutine(TiempoHastaFail(kAssistChanceSeconds));
  jugadaActiva = false;
  // One assist chance per play: a second teammate near goal counts no second pass.
  if (!asistencia) {
    asistencia = true;
    ++aciertos;
    ++pasesJugador;
    if (GamePersistentData* r = record()) r->TotalPases(r->TotalPases() + 1);
  }
  if (disparo) disparo->SetLock(false);
}

// The caller's delay is ignored, since the sequence has a fixed length. goal is not tested here,
// so a repeated report restarts the sequence; the booking still happens once, because it closes
// playOpen_.
void MatchSimulation::LlamarGoal(float) {
  if (!jugando || !playOpen_) {
    engine::log::info("MatchSimulation: a goal with no play open is ignored");
    return;
  }
  stopAllRoutines();
  if (con::sfx) con::sfx->PlayGoal(division);
  if (jugadorMover) jugadorMover->StartCelebrationTime();
  if (flashes) flashes->play();
  startRoutine(Goal(kGoalSequenceSeconds));
}

engine::Routine MatchSimulation::TiempoHastaFail(float tiempo) {
  co_await engine::waitSeconds(tiempo);
  Fallar();
}

engine::Routine MatchSimulation::Pasar(float time) {
  // Set before the wait, so that a failure report arriving meanwhile finds the pass already made.
  pase = true;
  co_await engine::waitSeconds(time);
  Pase();
}

// The common end of a play. The order matters: stopAllRoutines must come before SimulateMatch, or
// it would also stop the minute just started and the match would stand still. playOpen_ is closed
// before the loop resumes, so late reports for this play are refused.
void MatchSimulation::afterOutcome(bool isGoal) {
  if (disparo) disparo->ColocarBalonEnCampo(kBalonAparcado);
  stopAllRoutines();
  if (portero) portero->_isShootEnd = true;
  if (vueloPortero) vueloPortero->_isShoot = false;
  if (ballTarget) ballTarget->shootFinish(isGoal);
  playOpen_ = false;
  SimulateMatch();
  chutado = false;
}

void MatchSimulation::Fallar() {
  // Guards against a second booking: the first outcome to get here has closed the play in
  // afterOutcome.
  if (!playOpen_) return;
  // A completed pass waiting to be booked is booked: the pass was made.
  if (pase) {
    Pase();
    return;
  }
  if (jugadorAnim) jugadorAnim->setTrigger("ResetToIdle");
  jugadaActiva = false;
  if (animateCloth) DeactivateCloth();
  if (panelPartido) panelPartido->setActive(true);
  if (uiShot) uiShot->HidePanel();
  afterOutcome(false);
  // The assist chance came to nothing. Left set, the flag would turn the user's next goal into an
  // assist.
  asistencia = false;
  if (disparo) disparo->SetLock(false);
  if (portero) portero->reset();
}

void MatchSimulation::Pase() {
  if (!playOpen_) return;
  if (jugadorAnim) jugadorAnim->setTrigger("ResetToIdle");
  if (mensaje) mensaje->gameObject().setActive(false);
  if (animateCloth) DeactivateCloth();
  if (panelPartido) panelPartido->setActive(true);
  if (uiShot) uiShot->HidePanel();
  // These two count for this match only; the career total is raised separately below, when there
  // is a career record.
  ++aciertos;
  ++pasesJugador;
  jugadaActiva = false;
  afterOutcome(false);
  if (GamePersistentData* r = record()) r->TotalPases(r->TotalPases() + 1);
  if (disparo) disparo->SetLock(false);
  if (portero) portero->reset();
}

void MatchSimulation::Gol() { bookGoalOrAssist(false); }

void MatchSimulation::Asistencia() { bookGoalOrAssist(true); }

// Shared end of the user's goal and assist. Both are listed as a GOAL of the user's side; only the
// player's own counters differ.
void MatchSimulation::bookGoalOrAssist(bool isAssist) {
  // Booked once per play, and never after the final whistle.
  if (!jugando || !playOpen_) return;
  if (passCelebrationButton) passCelebrationButton->setActive(false);
  if (!isAssist)
    if (ShakeUI* shake = shakeOf(mensaje)) shake->Stop();
  if (jugadorAnim) jugadorAnim->setBool("correrEntreno", false);
  if (jugadorMover) {
    jugadorMover->StopRoutinesDeEsteScript();
    if (jugadorMover->celebracion) jugadorMover->celebracion->gameObject().setActive(false);
  }
  if (engine::GameObject* rig = engine::GameObject::find("Camera"))
    if (auto* camera = rig->getComponentInChildren<engine::Camera>(true)) camera->setEnabled(true);
  if (jugadorAnim) jugadorAnim->setTrigger("ResetToIdle");

  jugadaActiva = false;
  if (uiShot) uiShot->HidePanel();
  if (animateCloth) DeactivateCloth();
  if (panelPartido) panelPartido->setActive(true);
  if (matchActions) matchActions->AddAction(userSide(), ActionTypes::GOAL, tiempo);
  if (isAssist) {
    // aciertos is not raised here, because PaseAsis already counted the successful pass when the
    // chance was created.
    ++asistenciasJugador;
  } else {
    ++aciertos;
    ++golesJugador;
  }
  showResult();
  afterOutcome(true);
  if (GamePersistentData* r = record()) {
    if (isAssist)
      r->TotalAsistencias(r->TotalAsistencias() + 1);
    else
      r->TotalGoals(r->TotalGoals() + 1);
  }
  if (disparo) disparo->SetLock(false);
  if (portero) portero->reset();
}

// asistencia, set earlier by PaseAsis, selects the message text and size at the start and the kind
// of booking at the end, so it must keep its value throughout the waits.
engine::Routine MatchSimulation::Goal(float tiempo) {
  if (mensaje) {
    mensaje->gameObject().setActive(true);
    mensaje->fontSize = asistencia ? kAssistFontSize : kGoalFontSize;
    mensaje->setText(UpperText(asistencia ? "Match.Asistense" : "Match.Goal"));
    if (!asistencia)
      if (ShakeUI* shake = shakeOf(mensaje)) shake->Play();
  }
  AnimationMensaje();
  goal = true;
  co_await engine::waitSeconds(kGoalMessageDelay);
  if (goalVfx) goalVfx->play();
  co_await engine::waitSeconds(tiempo - kGoalMessageDelay);
  if (ShakeUI* shake = shakeOf(mensaje)) shake->Stop();
  // The match may have ended during the wait; then nothing is booked, though the ball still
  // respawns.
  if (jugando) {
    if (asistencia) {
      Asistencia();
      asistencia = false;
    } else {
      Gol();
    }
  }
  if (disparo) disparo->Respawn();
}

void MatchSimulation::AnimationMensaje() { startRoutine(AnimacionMensaje()); }

// Scales the message by a curve until the curve falls to 1 or below. A curve starting at 1 or less
// animates nothing, and one that never comes down runs until the routine is stopped.
// animationSpeed is the match speed, 1 to 3, so the message keeps pace with it.
engine::Routine MatchSimulation::AnimacionMensaje() {
  float t = 0;
  float v = animacionTexto.evaluate(0);
  while (v > 1) {
    t += engine::world().time().deltaTime * animationSpeed;
    v = animacionTexto.evaluate(t);
    if (!mensaje) co_return;
    mensaje->transform().setLocalScale({v, v, v});
    engine::Color c = mensaje->color;
    // Despite its name, this curve drives the opacity and not a rotation.
    c.a = animacionTextoRot.evaluate(t);
    mensaje->color = c;
    co_await engine::nextFrame();
  }
}
