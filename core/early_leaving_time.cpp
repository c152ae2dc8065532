/*
 * Writes the current clock time to the store as the leaving time while no GameManager is found in
 * the scene, and logs the detail when the store reports a failed save.
 */
#include "core/early_leaving_time.h"

#include "core/career_save.h"
#include "core/game_manager.h"
#include "engine/base/log.h"
#include "engine/services/services.h"
#include "engine/scene/world.h"

void EarlyLeavingTime::onPause(bool) {
  if (!engine::findObjectsOfType<GameManager>().empty()) return;
  engine::KeyValueStore& store = engine::services().store();
  career_save::SaveLeavingTime(store, engine::services().clock().now());
  if (const auto& failure = store.lastSaveFailure())
    engine::log::error("EarlyLeavingTime: the leaving time cannot be saved (" + failure->detail + ")");
}
