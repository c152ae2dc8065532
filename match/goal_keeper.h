#pragma once
// The goalkeeper, scene object "Porteraso". While a kicked ball flies it reads the marker of
// where the ball crosses the goal plane, feeds its state machine and its hidden copy the
// marker's side, distance and height, fires the dive timed to meet the ball, reaches for the
// marker with both hands, stops the ball dead when it is hit and holds it after a central
// dive. It stands on the line from the ball to the goal before each play, at a post for a
// corner.
#include <string_view>

#include "engine/anim/animation_event_receiver.h"
#include "engine/math/curve.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "match/notification.h"

namespace engine {
class Animator;
class Rigidbody;
class Transform;
}  // namespace engine

class Pelota;

class GoalKeeper : public engine::Behaviour, public engine::AnimationEventReceiver {
 public:
  // The copy's state whose length is the dive's: from its start to the hands' full stretch.
  static constexpr const char* kDiveState = "save";
  // Side and distance below which a dive is central, and the hand reach's highest marker.
  static constexpr float kCentralDive = 0.1f, kHandReachTop = 2.5f, kMaxHeightStep = 0.15f;

  engine::Ref<Pelota> pelota;
  static Notification<> EventBallHitGK;
  engine::Ref<engine::Transform> _ball;             // scene
  engine::Ref<engine::Transform> _ballTarget;       // scene: the marker
  engine::Ref<engine::Transform> paloIzq, paloDer;  // scene: the posts
  float _weight = 1;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::Animator> _animatorSave;                           // scene: the copy's
  engine::AnimationCurve freeHitWeight, distanceWeight, postSaveWeight;  // scene
  bool isShot = false;
  bool isEvaluateTarget = true, updateParams = true;
  float hitWeight = 0;
  float _height = 0, _animHeight = 0, _distance = 0, _direction = 0;
  float _minDistance = 0.4f, _maxDistance = 2.4f;
  float _minHeight = 0.3f, _maxHeight = 1.8f;
  float _predictFactor = 2;
  float _startTime = 0;
  float _delayFactor = 1;
  float _goalKeeperZ = -0.5f;
  float _speedBall = 0;
  float _jumpDuration = 1;
  float _timeLeftForBallToReachEndPoint = 0;
  bool _isJumped = true;
  bool _updateDirection = false;
  bool _isShootEnd = true;
  int _isTouchedTheBall = 1;

  // The shot is live.
  void eventShootBegin() {
    _isJumped = false;
    _isShootEnd = false;
  }
  void eventShootFinish(bool) { _isShootEnd = true; }
  // Back in the goal, on the ball's line, standing.
  void reset();
  void GoalKeeperSave(bool value);
  void ColocarParaCornerIzq() { standAt(paloIzq); }
  void ColocarParaCornerDer() { standAt(paloDer); }

  void onCreate() override;
  void onFrame() override;
  void onFixedStep() override;
  void onLateFrame() override;
  void onAnimatorIK(int layer) override;
  void onContactEnter(const engine::Contact& c) override;
  // "onAnimEnd_Idle": the keeper is back on its feet.
  void onAnimationEvent(std::string_view name) override;

 private:
  bool inTraining() const;
  engine::Rigidbody* ballBody() const;
  void placeGK();
  void standAt(const engine::Ref<engine::Transform>& post);
  void evaluateTarget();
  void checkDive();
  void sendParameter(std::string_view name, float value);
  bool inDive() const;
  float reachWeight(const engine::AnimationCurve& curve) const;
  // Seconds from the dive's start to the hands' full stretch, by the copy's dive state.
  float diveDuration() const;

  bool steppedThisFrame_ = false;
  engine::Ref<engine::Rigidbody> ballBody_;
};
