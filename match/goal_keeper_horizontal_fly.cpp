/*
 * Carries the keeper sideways along x while a shot is live. onFrame reads the animator's state:
 * while he stands it re-measures the offset to the marker and side-steps, in the "save" state
 * flyAlong moves him from beginX to endX, and once that state gives way slideAfterSave drifts him
 * on. The offset depends on the clone's hand reach and on the fly distance that GoalKeeperLevel
 * sets. isSaving and previousIsSaving carry the dive's start and end from one frame to the next.
 */
#include "match/goal_keeper_horizontal_fly.h"

#include <cmath>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "match/goal_keeper.h"
#include "match/goal_keeper_clone.h"
#include "match/goal_keeper_level.h"

Notification<float> GoalKeeperHorizontalFly::EventChangeFlyDistance;
Notification<bool> GoalKeeperHorizontalFly::EventChangeIsAIControl;

void GoalKeeperHorizontalFly::onCreate() {
  porteroLevel = gameObject().getComponent<GoalKeeperLevel>();
  portero = gameObject().getComponent<GoalKeeper>();
  startRoutine(Start());
}

engine::Routine GoalKeeperHorizontalFly::Start() {
  if (portero) _animator = portero->_animator;
  setFlyDistance(kStartFlyDistance);
  // The wait gives handlers added in onCreate, such as GoalKeeperRootMotion's, time to be in place
  // before the level is announced. IsAIControl then replaces the starting 0.5 with the level's own
  // distance, 1.0 at level 0.
  co_await engine::endOfFrame();
  IsAIControl(true);
}

void GoalKeeperHorizontalFly::setFlyDistance(float distance) {
  _deltaDistance = distance;
  EventChangeFlyDistance.invoke(distance * 0.25f);
}

void GoalKeeperHorizontalFly::IsAIControl(bool value) {
  _isAIControl = value;
  if (porteroLevel) {
    if (value)
      porteroLevel->setGKPreviousLevel();
    else
      porteroLevel->setGKControlByHuman();
  }
  EventChangeIsAIControl.invoke(value);
}

// GoalKeeperRootMotion negates "move", so -1 travels toward +x.
void GoalKeeperHorizontalFly::setMove(int value) {
  if (_animator) _animator->setInteger("move", value);
}

void GoalKeeperHorizontalFly::MoveGKToLeft() { setMove(-1); }
void GoalKeeperHorizontalFly::MoveGKToRight() { setMove(1); }

bool GoalKeeperHorizontalFly::standing() const {
  const std::string_view state = _animator->currentStateName();
  return state == "idle" || state == "move left" || state == "move right";
}

void GoalKeeperHorizontalFly::onFrame() {
  if (!_animator) {
    if (portero) _animator = portero->_animator;
    if (!_animator) return;
  }
  const std::string_view state = _animator->currentStateName();
  const bool stands = standing();
  // The dive starts within a physics step, so its first frame already plays it: the offset
  // is taken then too, from the marker the dive was fired for.
  const bool diveStarts = state == "save" && !isSaving;
  // Refreshed on each standing frame of a live shot and frozen once isSaving is set, so endX
  // cannot shift under a dive in progress.
  if (_isShoot && (stands || diveStarts) && portero && _gkClone) {
    const float dx = (portero->_ballTarget ? portero->_ballTarget->position().x : 0) - transform().position().x;
    _sign = dx >= 0 ? 1.0f : -1.0f;
    const float near = portero->_direction == 0 ? _gkClone->nearDistanceRight : _gkClone->nearDistanceLeft;
    const float reach = near + _deltaDistance;
    if (_isAIControl && stands) {
      setMove(0);
      if (std::fabs(dx) > near + kStepShare * _deltaDistance) setMove(int(-_sign));
    }
    // With near 0.8 and a fly distance of 0.5, a marker 2 away is clamped to 1.3 and gives 0.5. A
    // marker 0.5 away gives -0.3: the body moves away from it so that the hand meets it.
    deltaX = engine::clamp(std::fabs(dx), 0.0f, reach) - near;
    beginX = transform().position().x;
    endX = beginX + deltaX * _sign;
    _postSaveMoveSpeed = 2 * deltaX;
  }
  if (_isShoot && state == "save") {
    flyAlong();
    isSaving = true;
  } else if (!stands) {
    isSaving = false;
  }

  if (_isShoot && previousIsSaving && !isSaving) {
    // Each save's slide runs its own second.
    justFinishSaving = true;
    _postSaveMoveDurationDeltaTime = 0;
  }
  previousIsSaving = isSaving;
  // The slide belongs to the live shot: an outcome that ends the shot ends it too, so it
  // never carries the keeper off the next play's place.
  if (!_isShoot) justFinishSaving = false;
  if (justFinishSaving) slideAfterSave(engine::world().time().deltaTime);

  if (!_animator->enabled()) return;
  if (_isAIControl) {
    if (!_isShoot) setMove(0);
  } else if (stands && engine::world().input().touchCount() == 0) {
    setMove(0);
  }
}

void GoalKeeperHorizontalFly::flyAlong() {
  normalizedTime = _animator->normalizedTime();
  // Unclamped, so a curve value outside 0 to 1 carries him past either end.
  valX = engine::lerpUnclamped(beginX, endX, _curve.evaluate(normalizedTime));
  const engine::Vector3 p = transform().position();
  transform().setPosition({valX, p.y, p.z});
}

void GoalKeeperHorizontalFly::slideAfterSave(float dt) {
  _postSaveMoveDurationDeltaTime += dt;
  const engine::Vector3 p = transform().position();
  transform().setPosition({p.x + dt * _postSaveMoveSpeed * _sign, p.y, p.z});
  if (_postSaveMoveDurationDeltaTime >= _postSaveMoveDuration) {
    justFinishSaving = false;
    // The slide's end also closes the shot here, so no further offset or side step is computed
    // until eventShoot.
    _isShoot = false;
  }
}
