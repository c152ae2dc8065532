/*
 * Gives each training target a new place per call, keeping its height.
 */
#include "match/colocar_atacantes_entreno.h"

#include "core/game_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void ColocarAtacantesEntreno::ColocarCompaneros() {
  GameManager* manager = GameManager::Instance();
  if (!manager || !manager->entrPrecision) return;
  engine::Random& random = engine::world().random();
  for (auto& mate : companeros) {
    if (!mate) continue;
    const engine::Vector3 at = mate->transform().position();
    // The shift builds on the current x, so repeated calls add up, while the depth is drawn
    // afresh.
    const float x = at.x + random.range(-1.0f, 1.0f);
    mate->transform().setPosition({x, at.y, random.range(-12.5f, -7.5f)});
  }
}
