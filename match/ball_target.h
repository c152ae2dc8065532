#pragma once
// The goalkeeper's marker of where the ball's line of flight crosses the goal plane, scene
// object "Ball_intersection": placed at the aimed point at each swipe and, while a kicked ball
// flies, kept on the crossing within the goal's reach.
#include "engine/math/vector3.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

class BallTarget : public engine::Behaviour {
 public:
  // Where the marker may stand on the goal plane.
  static constexpr float kMaxX = 5, kMaxY = 3;
  static constexpr float kAtRest = 0.01f, kTowardGoal = 0.01f;

  engine::Ref<engine::Transform> _ball;        // scene
  engine::Ref<engine::Transform> _ballTarget;  // scene: the marker, by default this object
  engine::Vector3 _previousPos;
  engine::Ref<engine::Transform> _ballTargetPrevious;  // scene, optional: follows the ball
  engine::Ref<engine::Transform> _endPoint;            // scene: on the goal plane, its up the normal
  bool _isShoot = false;

  void event_shoot() { _isShoot = true; }
  void shootFinish(bool) { _isShoot = false; }
  void SetPosition(engine::Vector3 position);

  void onCreate() override;
  void onFixedStep() override;

 private:
  engine::Transform& marker();

  engine::Ref<engine::Rigidbody> body_;
};
