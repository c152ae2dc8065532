#include "match/goal_keeper_level.h"

#include <string>

#include "engine/platform/log.h"

void GoalKeeperLevel::setLevel(int level) {
  if (level < 0 || level >= kLevels) {
    engine::log::warning("Level " + std::to_string(level) + " excceed tha max level : " + std::to_string(kLevels));
    return;
  }
  _level = level;
}
