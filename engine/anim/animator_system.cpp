/*
 * Keeps the list of enabled animators, which join and leave through their onEnable and onDisable.
 * For each one the state machine runs first and the passes after it, so behaviours and figures see
 * this frame's state.
 */
#include "engine/anim/animator_system.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/scene/pose_receiver.h"

namespace engine {

// Adding twice has no effect; a second entry would advance the animator twice per frame.
void AnimatorSystem::add(Animator& animator) {
  if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end()) animators_.push_back(&animator);
}

void AnimatorSystem::remove(Animator& animator) {
  auto it = std::find(animators_.begin(), animators_.end(), &animator);
  if (it != animators_.end()) animators_.erase(it);
}

// Callbacks may destroy behaviours or the animator itself, so both are held by Ref and tested
// before each call. The pose is taken only after the callbacks, and includes any change they made
// to the machine.
void AnimatorSystem::passes(Animator& animator) {
  std::vector<Ref<Behaviour>> behaviours;
  for (Behaviour* b : animator.gameObject().getComponents<Behaviour>()) behaviours.emplace_back(b);
  Ref<Animator> alive(&animator);
  if (animator.applyRootMotion())
    for (auto& b : behaviours)
      if (alive && b && b->isActiveAndEnabled()) b->onAnimatorMove();
  for (auto& b : behaviours)
    if (alive && b && b->isActiveAndEnabled()) b->onAnimatorIK(0);
  if (!alive) return;
  const PoseSample pose = animator.pose();
  for (PoseReceiver* figure : animator.gameObject().getComponents<PoseReceiver>()) figure->receivePose(pose);
}

void AnimatorSystem::animate(float dt) {
  // Events may add, switch off or destroy animators: walk a snapshot and check each.
  std::vector<Ref<Animator>> snapshot(animators_.begin(), animators_.end());
  for (const Ref<Animator>& animator : snapshot) {
    if (!animator || !animator->isActiveAndEnabled()) continue;
    animator->update(dt);
    // Tested again, because events fired by update may have destroyed the animator or switched it
    // off.
    if (animator && animator->isActiveAndEnabled()) passes(*animator);
  }
}

}  // namespace engine
