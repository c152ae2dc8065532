/*
 * Shifts the keeper along x on the animator's move callback, at the speed of the level last
 * announced by GoalKeeperLevel; until one arrives he stays put.
 */
#include "match/goal_keeper_root_motion.h"

#include "engine/anim/animator.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "match/goal_keeper_level.h"

void GoalKeeperRootMotion::onCreate() {
  _animator = gameObject().getComponent<engine::Animator>();
  engine::Ref<GoalKeeperRootMotion> self(this);
  levelHandler_ = GoalKeeperLevel::EventChangeLevel.add([self](const LevelGK& level, int) {
    if (self) self->_levelGK = &level;
  });
}

void GoalKeeperRootMotion::onDestroy() { GoalKeeperLevel::EventChangeLevel.remove(levelHandler_); }

void GoalKeeperRootMotion::onAnimatorMove() {
  if (!_levelGK || !_shouldMove || !_animator) return;
  // The sign is flipped: at level 0, a "move" of -1 gives 0.8 * 0.4 = 0.32 units a second toward
  // +x.
  const float step =
      _levelGK->_moveSpeed * baseSpeed * engine::world().time().deltaTime * float(-_animator->getInteger("move"));
  const engine::Vector3 p = transform().position();
  transform().setPosition({p.x + step, p.y, p.z});
}
