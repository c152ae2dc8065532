/*
 * Applies a level record to the keeper: setLevel looks it up, passes its fly distance to
 * GoalKeeperHorizontalFly, swaps both animator controllers where the scene supplies them, then
 * announces the record. Listeners get a reference into a static table, so they may keep its
 * address.
 */
#include "match/goal_keeper_level.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "match/goal_keeper.h"
#include "match/goal_keeper_horizontal_fly.h"

Notification<const LevelGK&, int> GoalKeeperLevel::EventChangeLevel;

void GoalKeeperLevel::onFirstFrame() {
  portero = gameObject().getComponent<GoalKeeper>();
  porteroVuelo = gameObject().getComponent<GoalKeeperHorizontalFly>();
}

const LevelGK* GoalKeeperLevel::getLevelGK(int level) const {
  if (level >= 0 && level < kLevels) return &_levels[size_t(level)];
  engine::log::warning("Level " + std::to_string(level) + " excceed tha max level : " + std::to_string(kLevels));
  return nullptr;
}

void GoalKeeperLevel::setLevel(int level) {
  const LevelGK* record = getLevelGK(level);
  if (!record) return;
  // The top level is not remembered: going from 1 to 2 stores 1, and leaving 2 keeps that 1.
  if (_level != getMaxLevel()) _previousLevel = _level;
  _level = level;
  // A level may be set before onFirstFrame has looked these up.
  if (!portero) portero = gameObject().getComponent<GoalKeeper>();
  if (!porteroVuelo) porteroVuelo = gameObject().getComponent<GoalKeeperHorizontalFly>();
  if (portero) portero->_delayFactor = 1;
  if (porteroVuelo) porteroVuelo->setFlyDistance(record->_flyDistance);
  if (_animator && _animatorControllers[size_t(level)]) _animator->setController(_animatorControllers[size_t(level)]);
  if (_animatorClone && _animatorControllerClones[size_t(level)])
    _animatorClone->setController(_animatorControllerClones[size_t(level)]);
  EventChangeLevel.invoke(*record, level);
}
