#pragma once
// The user's footballer, scene object "PlayerNoDebug". For now it holds the play type and
// the celebration camera, and ends its own routines when the match books a goal; run-ups,
// kicks and the celebration itself come with the interactive play.
#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

class JugadorMover : public engine::Behaviour {
 public:
  enum class TipoMovimiento : int {
    PENALTY = 0,
    FALTA = 1,
    PASE = 2,
    CENTRO = 3,
    TIRO_DIRECTO = 4,
    JUGADA_DER = 5,
    JUGADA_IZQ = 6,
    CHILENA = 7,
    CENTRO_JUGADA = 8,
  };

  TipoMovimiento currentMove = TipoMovimiento::PENALTY;
  // Scene data.
  engine::Ref<engine::Camera> celebracion;

  TipoMovimiento GetTipoTiro() const { return currentMove; }
  // The celebration of a goal; it lasts until the match books the goal.
  void StartCelebrationTime() { stopAllRoutines(); }
  void StopRoutinesDeEsteScript() { stopAllRoutines(); }
};
