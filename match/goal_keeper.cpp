/*
 * Drives the keeper's animator from the marker where the ball is expected. onFrame reads the
 * current animation state and decides which parameters may change and when a new dive is allowed;
 * onFixedStep measures the marker against his position and starts the dive once the ball's
 * remaining flight fits within the dive's length. onAnimatorIK then pulls the hands toward the
 * marker. A match ball's touch sets `_isTouchedTheBall` to 0, which removes the hands' pull, until
 * reset restores it and puts him back between ball and goal.
 */
#include "match/goal_keeper.h"

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/math/mathf.h"
#include "engine/physics/constant_force.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "match/colocar_jugadores_campo.h"
#include "match/con.h"
#include "match/match_simulation.h"
#include "match/pelota.h"

namespace {

using engine::Vector3;

constexpr float kStandingYaw = 180;  // facing the pitch

}  // namespace

Notification<> GoalKeeper::EventBallHitGK;

bool GoalKeeper::inTraining() const {
  GameManager* gm = GameManager::Instance();
  return gm && (gm->entrPotencia || gm->entrPrecision || gm->entrResistencia);
}

void GoalKeeper::onCreate() {
  if (engine::GameObject* ball = engine::GameObject::find("BallGuapa")) {
    // In training `pelota` is left unset here, which is why its uses are guarded; the ball's
    // rigidbody is still needed there.
    if (!inTraining()) pelota = ball->getComponent<Pelota>();
    ballBody_ = ball->getComponent<engine::Rigidbody>();
    if (!_ball) _ball = &ball->transform();
  }
  _animator = gameObject().getComponent<engine::Animator>();
  if (!_animator) _animator = gameObject().getComponentInChildren<engine::Animator>(true);
}

engine::Rigidbody* GoalKeeper::ballBody() const {
  if (ballBody_) return ballBody_.get();
  return _ball ? _ball->gameObject().getComponent<engine::Rigidbody>() : nullptr;
}

// ---- placement --------------------------------------------------------------------------------

void GoalKeeper::reset() {
  _isTouchedTheBall = 1;
  // Holds back the dive check until onFrame has seen a standing state and cleared the flag.
  _isJumped = true;
  if (_animator) _animator->play("idle");
  isShot = false;
  placeGK();
}

void GoalKeeper::placeGK() {
  const Vector3 b = _ball ? Vector3{_ball->position().x, 0, _ball->position().z} : Vector3{0, 0, -1};
  // On the straight line from the ball's ground point to the goal's centre, at the keeper's
  // depth; a ball on the line itself leaves him at the centre.
  const float t = b.z != 0 ? engine::clamp01((_goalKeeperZ - b.z) / (0 - b.z)) : 1.0f;
  // For a ball at x 5, z -20 and a keeper depth of -1, t is 19/20 = 0.95, which puts him at x
  // 0.25.
  Vector3 at = b + (Vector3{} - b) * t;
  at.y = 0;
  transform().setPosition(at);
  transform().setRotation(engine::Quaternion::euler(0, kStandingYaw, 0));
}

void GoalKeeper::GoalKeeperSave(bool value) {
  if (_animator) _animator->setBool("hasBall", value);
}

void GoalKeeper::standAt(const engine::Ref<engine::Transform>& post) {
  if (!post) return;
  const Vector3 at = post->position();
  transform().setPosition({at.x, 0, at.z});
}

// ---- the live shot ----------------------------------------------------------------------------

void GoalKeeper::onFixedStep() {
  if (_isShootEnd) return;
  // Tells onLateFrame that a physics step ran in this frame.
  steppedThisFrame_ = true;
  if (!isEvaluateTarget) return;
  evaluateTarget();
  if (!_isJumped) checkDive();
}

void GoalKeeper::sendParameter(std::string_view name, float value) {
  if (_animator) _animator->setFloat(name, value);
  if (_animatorSave) _animatorSave->setFloat(name, value);
}

void GoalKeeper::evaluateTarget() {
  if (!_ballTarget) return;
  const Vector3 marker = _ballTarget->position();
  const float dx = marker.x - transform().position().x;
  // Maps the side to 0..1 with 0.5 straight ahead: for a _minDistance of 1, a marker 1 to the
  // negative side gives 0 and one 1 to the positive side gives 1.
  _direction = (engine::clamp(dx, -_minDistance, _minDistance) + _minDistance) / (2 * _minDistance);
  // Stays 0 up to _minDistance and reaches 1 at _maxDistance: with limits of 1 and 3, a marker 2
  // away gives 0.5.
  _distance = (engine::clamp(std::fabs(dx), _minDistance, _maxDistance) - _minDistance) / (_maxDistance - _minDistance);
  _height = (engine::clamp(marker.y, _minHeight, _maxHeight) - _minHeight) / (_maxHeight - _minHeight);

  // The pitch lies at negative z, so a ball past the goal line no longer changes the pose.
  const bool inFront = _ball && _ball->position().z < 0;
  if (!updateParams || !inFront || !_animator || !_animator->enabled()) return;
  if (_updateDirection) sendParameter("direction", _direction);
  sendParameter("distance", _distance);
  // Once he has touched the ball, the height of the pose stays as it was.
  if (_isTouchedTheBall == 0) return;
  // The reach rises or drops a little each step, so a late swerve does not snap the pose.
  const float height = engine::clamp(_height, _animHeight - kMaxHeightStep, _animHeight + kMaxHeightStep);
  sendParameter("height", height);
  _animHeight = height;
}

float GoalKeeper::diveDuration() const {
  const engine::AnimatorController* copy = _animatorSave ? _animatorSave->controller().get() : nullptr;
  const int state = copy ? copy->stateIndex(kDiveState) : -1;
  if (state < 0) return 1;
  const engine::ControllerState& dive = copy->states()[size_t(state)];
  // A clip of length 1.2 at speed 2 lasts 0.6; a speed of 0 or less cannot be divided by, so the
  // plain length is used.
  return dive.speed > 0 ? dive.length / dive.speed : dive.length;
}

void GoalKeeper::checkDive() {
  if (!_ballTarget) return;
  // The dive's own length, not whatever state the copy passes through at this step.
  _jumpDuration = diveDuration() * _delayFactor;
  engine::Rigidbody* body = ballBody();
  _speedBall = body ? body->velocity().z : 0;
  // A ball at rest or moving away from goal has no arrival time, and the check is repeated at the
  // next step.
  if (_speedBall <= 0 || !_ball) return;
  _timeLeftForBallToReachEndPoint = (_ballTarget->position().z - _ball->position().z) / _speedBall;
  if (_timeLeftForBallToReachEndPoint < 0 || _timeLeftForBallToReachEndPoint > _jumpDuration) return;
  _isJumped = true;
  // With a dive of 0.8 s and the ball 0.5 s away, 0.3 times _predictFactor is the start offset, so
  // a late dive begins further into its clip.
  _startTime = (_jumpDuration - _timeLeftForBallToReachEndPoint) * _predictFactor;
  // `isShot` prevents a second dive for the same shot; reset or the "standup_noball" state clears
  // it.
  if (!isShot && _animator) _animator->play(_distance > kCentralDive ? "save" : "save center", _startTime);
  isShot = true;
}

void GoalKeeper::onFrame() {
  if (!_animator) return;
  const std::string_view state = _animator->currentStateName();
  if (state == "idle" || state == "move left" || state == "move right") {
    updateParams = _updateDirection = true;
    _isJumped = false;
  } else if (state == "save" || state == "save center") {
    updateParams = true;
    // During the dive the side is fixed, so he cannot switch direction in mid-air, while distance
    // and height still follow the marker.
    _updateDirection = false;
  } else if (state == "standup_noball") {
    isShot = false;
    updateParams = true;
    _updateDirection = false;
  } else {
    updateParams = _updateDirection = false;
  }
}

// ---- the hands' reach -------------------------------------------------------------------------

bool GoalKeeper::inDive() const {
  if (!_animator) return false;
  const std::string_view state = _animator->currentStateName();
  return state == "save" || state == "save center";
}

float GoalKeeper::reachWeight(const engine::AnimationCurve& curve) const {
  if (!inDive() || !_ballTarget || !_ball) return 0;
  if (_ballTarget->position().y >= kHandReachTop) return 0;
  const float toMarker = std::fabs(_ballTarget->position().z - _ball->position().z);
  // The factors are multiplied, so any one at 0 lets go of the hands, including
  // `_isTouchedTheBall` after a touch.
  return curve.evaluate(_animator->normalizedTime()) * float(_isTouchedTheBall) * distanceWeight.evaluate(toMarker);
}

void GoalKeeper::onLateFrame() {
  // Refreshed only in frames that had a physics step; in the others the last weight stands.
  if (steppedThisFrame_ && !_isShootEnd) hitWeight = reachWeight(freeHitWeight);
  steppedThisFrame_ = false;
}

void GoalKeeper::onAnimatorIK(int) {
  if (!_animator) return;
  const std::string_view state = _animator->currentStateName();
  if (state == "save" || state == "save center")
    hitWeight = reachWeight(freeHitWeight);
  else if (state == "post save")
    hitWeight = reachWeight(postSaveWeight);
  const Vector3 goal = _ballTarget ? _ballTarget->position() : transform().position();
  for (engine::IKGoal hand : {engine::IKGoal::LeftHand, engine::IKGoal::RightHand}) {
    _animator->setIKPositionWeight(hand, hitWeight * _weight);
    _animator->setIKPosition(hand, goal);
  }
}

// ---- the ball meets the keeper ----------------------------------------------------------------

void GoalKeeper::onContactEnter(const engine::Contact& c) {
  if (!c.gameObject || !c.gameObject->compareTag("Ball")) return;
  if (inTraining()) {
    // The training ball stops dead on whatever it meets of the keeper; nothing else it touches
    // (the wall, a cone) stops the ball.
    if (engine::Rigidbody* body = ballBody()) {
      body->setVelocity({});
      body->setAngularVelocity({});
      // The curl is a constant force, which would set the stopped ball moving again if it were
      // left on.
      if (auto* curl = body->gameObject().getComponent<engine::ConstantForce>()) curl->clear();
    }
    return;
  }
  _isTouchedTheBall = 0;
  if (pelota) pelota->RemoveMovimiento();
  MatchSimulation* sim = con::sim.get();
  if (sim && sim->jugadores) {
    sim->jugadores->StopDefensas();
    sim->jugadores->StopDelanteros();
  }
  // Listeners are told only while the shot is live, not when the ball touches him after it has
  // ended.
  if (!_isShootEnd) EventBallHitGK.invoke();
  // The threshold is the one checkDive uses to choose between the dives: only a ball near his
  // centre line is held.
  if (_distance < kCentralDive) {
    GoalKeeperSave(true);
    if (pelota) pelota->SetGKControl();
  }
}

void GoalKeeper::onAnimationEvent(std::string_view name) {
  // The event at the end of the clip puts him back in place and ready for the next shot.
  if (name == "onAnimEnd_Idle") reset();
}
