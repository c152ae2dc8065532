/*
 * Sends triggers to the wall's animators: a reset to the whole wall, or at a kick a jump to
 * members picked by the division read at that moment. Unset animators and indexes past the list
 * are skipped.
 */
#include "match/logica_barrera.h"

#include "core/game_manager.h"
#include "engine/scene/world.h"

namespace {

// The division of the user's league, from its first row.
int playersDivision() {
  GameManager* gm = GameManager::Instance();
  return gm ? gm->ligaJugador[0].division : 3;
}

bool draw() { return engine::world().random().range(0.0f, 1.0f) >= LogicaBarrera::kJumpChance; }

}  // namespace

void LogicaBarrera::ResetBarrera() {
  for (auto& member : jugadoresAnimator)
    if (member) member->setTrigger("Reset");
}

void LogicaBarrera::jump(size_t member) {
  if (member < jugadoresAnimator.size() && jugadoresAnimator[member]) jugadoresAnimator[member]->setTrigger("Salto1");
}

void LogicaBarrera::PlayerShot() {
  switch (playersDivision()) {
    case 1:
      for (size_t i = 0; i < jugadoresAnimator.size(); ++i)
        if (draw()) jump(i);
      break;
    case 2:
      // Indexes count from 0, so the second and third members jump here, without a draw.
      jump(1);
      jump(2);
      break;
    default:
      for (size_t i : {size_t(1), size_t(2)})
        if (draw()) jump(i);
      break;
  }
}
