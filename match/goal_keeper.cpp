#include "match/goal_keeper.h"

#include "engine/scene/game_object.h"

void GoalKeeper::reset() {
  transform().setPosition({0, 0, _goalKeeperZ});
  transform().setRotation(engine::Quaternion::euler(0, 180, 0));
}
