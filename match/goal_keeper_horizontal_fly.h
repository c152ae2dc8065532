#pragma once
// The goalkeeper's sideways flight: while a shot is live it side-steps toward the marker
// while standing, carries the keeper sideways during the dive by up to its level's distance
// beyond the reach of its hands, and slides on for a moment after the save.
#include "engine/math/curve.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "match/notification.h"

namespace engine {
class Animator;
}

class GoalKeeper;
class GoalKeeperClone;
class GoalKeeperLevel;

class GoalKeeperHorizontalFly : public engine::Behaviour {
 public:
  // The fly distance the keeper starts with, before any level.
  static constexpr float kStartFlyDistance = 0.5f;
  // Share of the fly distance beyond the hands' reach at which a side step starts.
  static constexpr float kStepShare = 0.3f;

  engine::Ref<GoalKeeperLevel> porteroLevel;
  engine::Ref<GoalKeeper> portero;
  engine::Ref<GoalKeeperClone> _gkClone;  // scene
  static Notification<float> EventChangeFlyDistance;
  static Notification<bool> EventChangeIsAIControl;
  engine::Ref<engine::Animator> _animator;
  float _deltaDistance = 1;
  bool _isShoot = false;
  engine::AnimationCurve _curve;  // scene: dive progress over the dive's normalised time
  float deltaX = 0, beginX = 0, endX = 0;
  float _postSaveMoveSpeed = 1;
  float _postSaveMoveDuration = 1;
  float _postSaveMoveDurationDeltaTime = 0;
  float _sign = 1;
  bool previousIsSaving = false, isSaving = false, justFinishSaving = false;
  float normalizedTime = 0, valX = 0;

  void eventShoot() { _isShoot = true; }
  void finishShoot(bool) { _isShoot = false; }
  void reset() {
    _isShoot = false;
    justFinishSaving = false;
  }
  bool IsAIControl() const { return _isAIControl; }
  void IsAIControl(bool value);
  void MoveGKToLeft();
  void MoveGKToRight();
  void setFlyDistance(float distance);

  void onCreate() override;
  void onFrame() override;

 private:
  engine::Routine Start();
  bool standing() const;
  void setMove(int value);
  void flyAlong();
  void slideAfterSave(float dt);

  bool _isAIControl = false;
};
