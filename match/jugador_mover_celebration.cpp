// The footballer's goal celebration: the run toward the nearer celebration point, the
// celebration camera and its two moves, everyone's reactions, and the skip that books the
// goal at once.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/sfx_manager.h"
#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "match/colocar_jugadores_campo.h"
#include "match/con.h"
#include "match/face_toward.h"
#include "match/jugador_mover.h"
#include "match/loock_at_script.h"
#include "match/match_simulation.h"
#include "match/ui_shot_indicator.h"

namespace {

using engine::Vector3;

// The X is the value for the right side; EsperarALlamarCamara negates it for the left, so the
// camera starts at x -20 or 20.
constexpr float kCamaraCelebracionX = 20, kCamaraCelebracionY = 2.5f, kCamaraCelebracionZ = -15;
constexpr float kEsperaCamara = 1;
constexpr int kCelebraciones = 5;

// The match camera, under the rig "Camera".
engine::Camera* matchCamera() {
  engine::GameObject* rig = engine::GameObject::find("Camera");
  return rig ? rig->getComponentInChildren<engine::Camera>(true) : nullptr;
}

LoockAtScript* aimOf(const engine::Ref<engine::Camera>& camera) {
  return camera ? camera->gameObject().getComponent<LoockAtScript>() : nullptr;
}

ColocarJugadoresCampo* players() {
  MatchSimulation* sim = con::sim.get();
  return sim ? sim->jugadores.get() : nullptr;
}

}  // namespace

// The run-ups move the footballer too, so they are stopped first; a repeated call likewise
// restarts the celebration instead of running two at once.
void JugadorMover::StartCelebrationTime() {
  stopAllRoutines();
  startRoutine(Celebracion());
}

engine::Routine JugadorMover::Celebracion() {
  MatchSimulation* sim = con::sim.get();
  const bool corner = sim && sim->corner;
  // After its first frame LoockAtScript only ever adds to `y`, so without this reset the aim would
  // keep the height reached in the previous celebration.
  if (LoockAtScript* aim = aimOf(celebracion)) {
    aim->setEnabled(true);
    aim->altura = false;
    aim->y = 0;
  }
  celebrationTime = false;
  if (sim && sim->uiShot) sim->uiShot->HidePanel();
  if (sim && sim->passCelebrationButton) sim->passCelebrationButton->setActive(true);
  if (!corner) setBool("CorrerDesmarque", true);

  const Vector3 here = transform().position();
  // Squared distances are enough for a comparison: 25 to the left point and 16 to the right one
  // choose the right. A tie or a missing point also gives false, the right side.
  const bool izquierda =
      celebracionIzq && celebracionDer &&
      (celebracionIzq->position() - here).sqrMagnitude() < (celebracionDer->position() - here).sqrMagnitude();
  // Runs beside this routine, so the switch of cameras happens one second in, while he is still
  // running.
  startRoutine(EsperarALlamarCamara(izquierda));
  const engine::Ref<engine::Transform>& point = izquierda ? celebracionIzq : celebracionDer;
  const Vector3 target = point ? point->position() : here;
  faceToward(transform(), target);
  if (ColocarJugadoresCampo* set = players()) {
    for (auto& c : set->companeros)
      if (c) c->StartCelebration(target);
    for (auto& d : set->defensas)
      if (d) d->EnfadoGolEncajado();
  }

  if (corner) {
    // After a corner the footballer celebrates where he stands.
    startRoutine(WaitMoveCamCorner(kCelebracionSegundoMovimiento, izquierda));
  } else {
    // Bounds are tested again after the step, so a run that leaves the pitch early still starts
    // the second camera move before the loop ends. Otherwise it starts past 2.5 seconds, and
    // `celebrationTime` keeps it to one start. At 3 seconds the run is cut, about 15 units at a
    // `velocidad` of 5.
    float runTime = 0;
    while (PlayerOnBounds()) {
      const float dt = engine::world().time().deltaTime;
      transform().setPosition(transform().position() + transform().forward() * (velocidad * dt));
      runTime += dt;
      if (!celebrationTime && (runTime > kCelebracionSegundoMovimiento || !PlayerOnBounds())) {
        startRoutine(MovimientoCamara(izquierda));
        celebrationTime = true;
      }
      co_await engine::endOfFrame();
      if (runTime >= kCelebracionCarrera) break;
    }
  }

  const int r = engine::world().random().range(0, kCelebraciones);
  if (corner) setBool("CorrerDesmarque", true);
  setTrigger("Celebracion" + std::to_string(r + 1));
  // Read again because frames have passed since the first lookup and the pointer may no longer
  // hold.
  if ((sim = con::sim.get())) sim->jugadaActiva = false;
  co_await engine::endOfFrame();
  setBool("CorrerDesmarque", false);
}

engine::Routine JugadorMover::EsperarALlamarCamara(bool izquierda) {
  co_await engine::waitSeconds(kEsperaCamara);
  if (engine::Camera* camera = matchCamera()) camera->setEnabled(false);
  if (!celebracion) co_return;
  celebracion->transform().setPosition(
      {izquierda ? -kCamaraCelebracionX : kCamaraCelebracionX, kCamaraCelebracionY, kCamaraCelebracionZ});
  celebracion->gameObject().setActive(true);
}

// Takes the place of the run's 2.5 second check, since after a corner there is no run to time it.
engine::Routine JugadorMover::WaitMoveCamCorner(float seconds, bool lado) {
  co_await engine::waitSeconds(seconds);
  startRoutine(MovimientoCamara(lado));
}

engine::Routine JugadorMover::MovimientoCamara(bool izquierda) {
  if (!celebracion) co_return;
  if (LoockAtScript* aim = aimOf(celebracion)) aim->altura = true;
  const Vector3 p = transform().position();
  engine::Transform& camera = celebracion->transform();
  const Vector3 c = camera.position();
  // The camera goes 5 units beyond him toward the chosen side, held within the limit: on the left,
  // x 10 gives 5, while x -23 would give -28 and stops at -26.5. Its height stays.
  const Vector3 target = izquierda ? Vector3{std::max(p.x - 5, -kLimiteCamaraX), c.y, p.z + 1.5f}
                                   : Vector3{std::min(p.x + 5, kLimiteCamaraX), c.y, p.z + 1.5f};
  // A share of the remaining way each frame, not scaled by the frame time.
  for (float k = 0; k < 1; k += camSpeed) {
    // The start is the camera's current position, so the shares compound: at k 0.02, 0.04 and 0.06
    // about 0.98, 0.94 and 0.88 of the way remain.
    camera.setPosition(Vector3::lerp(camera.position(), target, k));
    co_await engine::nextFrame();
    // A step of zero or less would never bring k to 1, so the loop is left after one frame.
    if (!(camSpeed > 0)) break;
  }
}

// Stopping the routines comes first, or a camera switch still waiting could take the picture back
// after the match camera returns. It also cuts off Celebracion before its own last line, which is
// why the running flag is lowered again here.
void JugadorMover::StopCelebration() {
  stopAllRoutines();
  if (con::sfx) con::sfx->FadeOutSound();
  if (ColocarJugadoresCampo* set = players())
    for (auto& c : set->companeros)
      if (c) c->StopCelebration();
  if (MatchSimulation* sim = con::sim.get()) {
    if (sim->asistencia) {
      sim->Asistencia();
      sim->asistencia = false;
    } else {
      sim->Gol();
    }
    if (sim->passCelebrationButton) sim->passCelebrationButton->setActive(false);
  }
  if (celebracion) celebracion->gameObject().setActive(false);
  celebrationTime = false;
  if (engine::Camera* camera = matchCamera()) camera->setEnabled(true);
  setBool("CorrerDesmarque", false);
}
