/*
 * Destroys the manager object found by its template's name and clears the store, then waits three
 * seconds before loading scene 1.
 */
#include "core/total_reset.h"

#include "core/game_manager.h"
#include "engine/services/services.h"
#include "engine/scene/world.h"

void TotalReset::onFirstFrame() { startRoutine(Reset()); }

engine::Routine TotalReset::Reset() {
  if (engine::GameObject* manager = engine::GameObject::find(GameManager::Template().Name())) engine::destroy(*manager);
  engine::services().store().deleteAll();
  co_await engine::waitSeconds(kWaitSeconds);
  engine::world().scenes().load(1);
}
