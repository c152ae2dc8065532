/*
 * Fills the text once, putting the career's name in place of {0}; without a game manager the text
 * stays unchanged.
 */
#include "match/prueba_string.h"

#include "core/game_manager.h"
#include "engine/text/text_format.h"
#include "engine/ui/text.h"

void PruebaString::onFirstFrame() {
  GameManager* gm = GameManager::Instance();
  if (!prueba || !gm) return;
  prueba->setText(
      engine::formatText("Esto es una prueba para ver si aparece el nombre {0}", gm->GamePersistentData().Nombre()));
}
