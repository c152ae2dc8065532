#include "match/goal_keeper.h"

#include "engine/anim/animator.h"
#include "engine/scene/game_object.h"

void GoalKeeper::onCreate() { _animator = gameObject().getComponentInChildren<engine::Animator>(true); }

void GoalKeeper::reset() {
  transform().setPosition({0, 0, _goalKeeperZ});
  transform().setRotation(engine::Quaternion::euler(0, 180, 0));
}

void GoalKeeper::GoalKeeperSave(bool value) {
  if (_animator) _animator->setBool("hasBall", value);
}

void GoalKeeper::standAt(const engine::Ref<engine::Transform>& post) {
  if (!post) return;
  const engine::Vector3 at = post->position();
  transform().setPosition({at.x, 0, at.z});
}
