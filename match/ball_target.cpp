/*
 * On each physics step of a shot, places a marker where the ball's straight path meets the plane
 * of _endPoint.
 */
#include "match/ball_target.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"

using engine::Vector3;

void BallTarget::onCreate() {
  if (_ball) body_ = _ball->gameObject().getComponent<engine::Rigidbody>();
}

engine::Transform& BallTarget::marker() { return _ballTarget ? *_ballTarget : transform(); }

void BallTarget::onFixedStep() {
  if (!_isShoot || !_ball || !body_) return;
  const Vector3 velocity = body_->velocity();
  // Compares squared speed, so kAtRest is a squared value too.
  if (velocity.sqrMagnitude() <= kAtRest) {
    marker().setPosition({});
    return;
  }
  if (velocity.z >= kTowardGoal && _endPoint) {
    const Vector3 from = _ball->position(), along = velocity.normalized();
    const Vector3 normal = _endPoint->up();
    const float facing = Vector3::dot(along, normal);
    if (std::fabs(facing) > 1e-6f) {
      // From the origin along (0.6, 0, 0.8) to a plane at z = 20 with normal (0, 0, 1), t = 20 /
      // 0.8 = 25 and x is 15 before clamping.
      const float t = Vector3::dot(_endPoint->position() - from, normal) / facing;
      Vector3 crossing = from + along * t;
      crossing.y = engine::clamp(crossing.y, 0.0f, kMaxY);
      crossing.x = engine::clamp(crossing.x, -kMaxX, kMaxX);
      marker().setPosition(crossing);
    } else {
      // Flight parallel to the plane never crosses it and would divide by almost zero.
      marker().setPosition({from.x, from.y, _endPoint->position().z});
    }
  }
  _previousPos = _ball->position();
  if (_ballTargetPrevious) _ballTargetPrevious->setPosition(_previousPos);
}

void BallTarget::SetPosition(Vector3 position) { marker().setPosition(position); }
