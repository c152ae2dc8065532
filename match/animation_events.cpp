/*
 * Turns the names fired by animation clips into calls on the ball, the camera and the footballer.
 * onAnimationEvent matches the name to a relay, which acts on those of the three references that
 * are set. onFirstFrame stores the scene name that relaysHere tests and, in relay scenes only,
 * fills in the references.
 */
#include "match/animation_events.h"

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "match/con.h"
#include "match/jugador_mover.h"
#include "match/match_simulation.h"
#include "match/pelota.h"
#include "match/spectacular_camera_controller.h"

void AnimationEvents::onFirstFrame() {
  activeScene = engine::world().scenes().activeName();
  if (!relaysHere()) return;
  if (!pelotaScript)
    if (engine::GameObject* ball = engine::GameObject::find("BallGuapa")) pelotaScript = ball->getComponent<Pelota>();
  if (!cameraScript)
    if (engine::GameObject* rig = engine::GameObject::find("Camera"))
      cameraScript = rig->getComponent<SpectacularCameraController>();
  // The simulation's footballer replaces whatever was set here, whereas the ball and the camera
  // are looked up only when their references are empty.
  if (MatchSimulation* sim = con::sim.get()) jugadorMover = sim->jugadorMover;
}

// Tests the name stored on the first frame, not the scene active at the time of the call.
bool AnimationEvents::relaysHere() const { return JugadorMover::EscenaConRelevos(activeScene); }

// Names must match exactly, case included; any other name is logged and has no further effect.
void AnimationEvents::onAnimationEvent(std::string_view name) {
  if (name == "ChutarPelota")
    ChutarPelota();
  else if (name == "EnableGesture")
    EnableGesture();
  else if (name == "EnableGestureDribbling")
    EnableGestureDribbling();
  else if (name == "TriggerDribble")
    TriggerDribble();
  else if (name == "ResetTipoTiro")
    ResetTipoTiro();
  else if (name == "ConducirPelota")
    ConducirPelota();
  else if (name == "StopCelebration")
    StopCelebration();
  else
    engine::log::warning("AnimationEvents: no relay \"" + std::string(name) + "\"");
}

void AnimationEvents::ChutarPelota() {
  if (!relaysHere()) return;
  if (pelotaScript) pelotaScript->TriggerChute();
  if (cameraScript) cameraScript->TriggerCameraAnimation();
}

void AnimationEvents::EnableGesture() {
  if (!relaysHere() || !pelotaScript) return;
  pelotaScript->RemoveMovimiento();
  pelotaScript->PelotaKinematic();
  pelotaScript->EnableGesture();
}

void AnimationEvents::EnableGestureDribbling() {
  if (relaysHere() && pelotaScript) pelotaScript->EnableGestureDribbling();
}

void AnimationEvents::TriggerDribble() {
  if (!relaysHere()) return;
  if (jugadorMover) jugadorMover->TriggerDribble();
  if (pelotaScript) pelotaScript->EnableGestureDribbling();
  if (cameraScript) cameraScript->SetDribbling(true);
}

void AnimationEvents::ResetTipoTiro() {
  if (relaysHere() && jugadorMover) jugadorMover->SetTipoTiro(JugadorMover::TipoMovimiento::FALTA);
}

void AnimationEvents::ConducirPelota() {
  if (relaysHere() && pelotaScript) pelotaScript->ConducirPelota();
}

void AnimationEvents::StopCelebration() {
  // Has no scene test of its own, but onFirstFrame sets jugadorMover only in relay scenes, so
  // elsewhere this acts only on a reference set from outside.
  if (jugadorMover) jugadorMover->StopCelebration();
}
