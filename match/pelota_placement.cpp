// The ball's placement for each kind of play: where it lies, the play type it gives the
// footballer, whether the user may aim at once, the camera on the ball and the footballer at
// his start, facing his aim.
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "match/colocar_jugadores_campo.h"
#include "match/face_toward.h"
#include "match/goal_keeper.h"
#include "match/logica_barrera.h"
#include "match/match_simulation.h"
#include "match/pelota.h"
#include "match/spectacular_camera_controller.h"

namespace {

using engine::Vector3;

float between(float a, float b) { return engine::world().random().range(a, b); }
// Integer range stops short of its upper bound, so the + 1 makes b itself a possible result.
int integerFromTo(int a, int b) { return engine::world().random().range(a, b + 1); }

constexpr float kZoomChilena = 1.5f;

}  // namespace

// Takes only x and z from the spot; the height is always alturaPelota. The rotation is reset too,
// so a caller that turns the ball must do it after this call.
void Pelota::putAt(Vector3 spot) {
  transform().setPosition({spot.x, alturaPelota, spot.z});
  transform().setRotation(engine::Quaternion::identity());
  SetLock(true);
  RemoveMovimiento();
}

// Expects the ball's place, the play type and camLateral to be set already, because ColocarCamara
// reads all three.
void Pelota::afterPlacement(bool raiseRespawn) {
  ColocarCamara();
  if (spectacularCamera) spectacularCamera->Stop();
  if (raiseRespawn) OnRespawnTimeEnded.invoke();
}

void Pelota::ColocarParaPenalty() {
  stopAwaiting();
  if (jugadorAnim) jugadorAnim->setTrigger("PenaltyKick");
  if (jugadorMover) jugadorMover->TriggerTiroPenalty();
  camLateral = false;
  restoreTimeScale();
  stopAllRoutines();
  // Without a penalty spot in the scene the ball goes to the origin.
  putAt(penalty ? penalty->position() : Vector3{});
  kickEnabled = true;
  armSwipe();
  setAnimFloat("kickDir", 0);
  // The penalty approach has set the play type already.
  if (jugadorMover) jugadorMover->SetTipoTiro(Tipo::PENALTY);
  afterPlacement(true);
  releaseKeeperHold();
}

void Pelota::ColocarParaFalta() {
  stopAwaiting();
  animating = camLateral = false;
  restoreTimeScale();
  stopAllRoutines();
  SetLock(false);
  // Whole-metre spots around the area, none inside it.
  int x, z;
  // Draws again while the spot falls in the area: (0, -12) is refused, while (0, -14) in front of
  // it and (-18, -12) beside it are kept.
  do {
    x = integerFromTo(-20, 19);
    z = integerFromTo(-20, -11);
  } while (x >= -14 && x <= 15 && z >= -13);
  if (barrera) barrera->ResetBarrera();
  putAt({static_cast<float>(x), alturaPelota, static_cast<float>(z)});
  kickEnabled = true;
  armSwipe();
  setAnimFloat("kickDir", 0);
  if (jugadorMover) jugadorMover->SetTipoTiro(Tipo::FALTA);
  // Comes after putAt, which would undo the turn.
  OrientarPelota(goalPoint());
  afterPlacement(true);
  releaseKeeperHold();
}

void Pelota::ColocarParaCorner() {
  stopAwaiting();
  animating = false;
  SetLock(false);
  // One draw settles the corner, the side flags, the keeper's placement and LockTarget, so these
  // must change together.
  const bool fromLeft = integerFromTo(1, 2) == 1;
  derecha = fromLeft;
  izquierda = !fromLeft;
  if (portero) {
    if (fromLeft)
      portero->ColocarParaCornerDer();
    else
      portero->ColocarParaCornerIzq();
  }
  if (ColocarJugadoresCampo* set = players()) set->LockTarget(!fromLeft);
  const engine::Ref<engine::Transform>& corner = fromLeft ? cornerIzq : cornerDer;
  putAt(corner ? corner->position() : Vector3{});
  // Set before afterPlacement, so that the camera looks at centroArea instead of the goal.
  camLateral = true;
  kickEnabled = true;
  armSwipe();
  setAnimFloat("kickDir", 0);
  if (jugadorMover) jugadorMover->SetTipoTiro(Tipo::CENTRO);
  if (centroArea) OrientarPelota(centroArea->position());
  afterPlacement(false);
  releaseKeeperHold();
}

// Places the ball for open play by the kind in azar: 1 a play on either side, 2 a cross from the
// wing, 3 and 4 passes, 5 a second draw between three kinds. Other values give a pass from the
// same zone as 3 and also place the players. Except for 2, the user cannot aim when this returns.
void Pelota::ColocarBalonEnCampo(int azar) {
  stopAwaiting();
  releaseKeeperHold();
  animating = camLateral = false;
  SetLock(false);
  auto setTipo = [this](Tipo tipo) {
    if (jugadorMover) jugadorMover->SetTipoTiro(tipo);
  };
  // Without centroArea this is the origin, and the bicycle kick's spot is then drawn around it.
  const Vector3 area = centroArea ? centroArea->position() : Vector3{};
  float x = 0, z = 0;
  switch (azar) {
    case 1: {
      const bool right = integerFromTo(0, 1) == 1;
      x = right ? between(3, 16) : between(-15, -3);
      z = between(-25, -17);
      setTipo(right ? Tipo::JUGADA_DER : Tipo::JUGADA_IZQ);
      break;
    }
    case 2:
      // On a wing, beside the area.
      do {
        // Both coordinates are drawn again until x leaves the range from -15 to 16: x = 10 is
        // refused, x = -17 is kept and sets izquierda.
        z = between(-12, -5);
        x = between(-20.5f, 20.5f);
      } while (x >= -15 && x <= 16);
      setTipo(Tipo::CENTRO_JUGADA);
      camLateral = true;
      derecha = x > 16;
      izquierda = x < -15;
      break;
    case 3:
      x = between(-20, -5);
      z = between(-22, -13);
      setTipo(Tipo::PASE);
      break;
    case 4:
      x = between(0, 20.5f);
      z = between(-22, -13);
      setTipo(Tipo::PASE);
      break;
    case 5: {
      // Of ten equal draws, 7 to 9 give the bicycle kick, 4 to 6 a pass and 0 to 3 a play on the
      // right.
      const int variant = integerFromTo(0, 9);
      if (variant >= 7) {
        x = area.x + between(-6, 6);
        z = area.z + between(-8, -3);
        setTipo(Tipo::CHILENA);
        if (ColocarJugadoresCampo* set = players()) set->ColocarJugadores(5);
      } else if (variant >= 4) {
        x = between(-20, -5);
        z = between(-22, -13);
        setTipo(Tipo::PASE);
        // The ball lies on its new spot before ColocarJugadores runs; the putAt after the switch
        // repeats the same spot.
        putAt({x, alturaPelota, z});
        if (ColocarJugadoresCampo* set = players()) set->ColocarJugadores(3);
      } else {
        x = between(3, 16);
        z = between(-25, -17);
        setTipo(Tipo::JUGADA_DER);
        putAt({x, alturaPelota, z});
        if (ColocarJugadoresCampo* set = players()) set->ColocarJugadores(1);
      }
      break;
    }
    default:
      x = between(-20, -5);
      z = between(-22, -13);
      setTipo(Tipo::PASE);
      putAt({x, alturaPelota, z});
      if (ColocarJugadoresCampo* set = players()) set->ColocarJugadores(3);
      break;
  }
  putAt({x, alturaPelota, z});
  kickEnabled = false;
  disarmSwipe();
  setAnimFloat("kickDir", 0);
  setAnimFloat("gestureIntensity", 0.4f);
  // Only the wing cross starts from a ball the user may strike at once, so it alone is armed and
  // turned to the area here.
  const bool crossFromTheWing = azar == 2;
  if (crossFromTheWing) {
    kickEnabled = true;
    armSwipe();
    OrientarPelota(area);
  }
  afterPlacement(true);
  // The footballer's run-up or control lets the user aim; it is given a while to.
  if (!crossFromTheWing && playInProgress() && simulation()) awaitAnimation(Espera::Armado);
}

// Does more than move the camera: by the play type it also sets the marking or stops the sprint,
// decides whether the ball is the animated one, and turns the footballer. The type must therefore
// be set first.
void Pelota::ColocarCamara() {
  if (ColocarJugadoresCampo* set = players()) set->ResetAnimSpeed();
  if (spectacularCamera) spectacularCamera->ResetCamPosition();
  if (cam) {
    cam->transform().setPosition(transform().position());
    cam->transform().lookAt(camLateral && centroArea ? centroArea->position() : goalPoint());
  }
  const Tipo tipo = GetTipoTiro();
  if (simulation() && simulation()->jugadaActiva && jugadorMover) {
    jugadorMover->SetStartPosition({});
    if (tipo == Tipo::PASE || tipo == Tipo::JUGADA_DER || tipo == Tipo::JUGADA_IZQ) {
      if (ColocarJugadoresCampo* set = players()) set->ColocarMarcaje();
    } else {
      jugadorMover->StopSprint();
    }
  }
  // In these three plays the spectacular camera is given control and animating is set; for the
  // others SetDribbling tells it whether the play is a pass.
  const bool onTheAnimatedBall = tipo == Tipo::JUGADA_DER || tipo == Tipo::JUGADA_IZQ || tipo == Tipo::CHILENA;
  if (spectacularCamera) {
    spectacularCamera->controlling = onTheAnimatedBall;
    if (!onTheAnimatedBall) spectacularCamera->SetDribbling(tipo == Tipo::PASE);
    if (tipo == Tipo::CHILENA) spectacularCamera->ZoomOut(kZoomChilena);
  }
  // Overrides the false that the placements give animating at their start.
  animating = onTheAnimatedBall;
  OrientarJugador(goalPoint());
}

// The given point is only a default: a corner taker faces the ball and a wing crosser faces
// centroArea, when there is one.
void Pelota::OrientarJugador(Vector3 objetivo) {
  if (!jugadorMover) return;
  engine::Transform& footballer = jugadorMover->transform();
  const Tipo tipo = GetTipoTiro();
  if (tipo == Tipo::CENTRO)
    objetivo = transform().position();
  else if (tipo == Tipo::CENTRO_JUGADA && centroArea)
    objetivo = centroArea->position();
  faceToward(footballer, objetivo);
  // The bicycle kick is taken with the back to goal.
  if (tipo == Tipo::CHILENA) footballer.rotate(Vector3{0, 180, 0}, engine::Space::World);
  // Copied last, so that the animated ball shares the half turn of a bicycle kick.
  if (pelotaAnim) pelotaAnim->transform().setRotation(footballer.rotation());
}

void Pelota::OrientarPelota(Vector3 objetivo) { faceToward(transform(), objetivo); }
