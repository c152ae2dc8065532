/*
 * Reports a save to the assigned keeper when a collider tagged Ball enters the trigger.
 */
#include "match/hand_touch_gk.h"

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "match/goal_keeper.h"

void HandTouchGK::onTriggerEnter(engine::Collider& other) {
  if (other.gameObject().compareTag("Ball") && portero) portero->GoalKeeperSave(true);
}
