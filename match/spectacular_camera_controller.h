#pragma once
// The match camera rig, scene object "Camera", whose child holds the camera. For now it offers
// what the play set-up, the ball and the footballer call: its child camera back at its place
// and pulled back for a bicycle kick, riding on the animated ball during a control or on the
// ball during a dribble, the pre-shot turn's start (which zeroes the swipe's camera deviation),
// the stop of the after-kick follow, and the ride itself. The pre-shot turn by dragging and
// the after-kick follow come with the cameras.
#include "engine/math/vector3.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

class ShootGestureListener;

class SpectacularCameraController : public engine::Behaviour {
 public:
  engine::Ref<ShootGestureListener> shootGestureListener;  // scene
  engine::Ref<engine::Transform> lookAtTarget;             // scene
  engine::Ref<engine::Transform> fakeBall;                 // scene
  bool running = false;
  bool moved = false;
  bool dribbling = false;
  bool controlling = false;
  bool canRotate = false;
  float currentRotation = 0;
  engine::Vector3 originalRot;
  engine::Vector3 originalLocalCamPosition;
  engine::Ref<engine::Camera> camara;

  // The kick's contact frame.
  void TriggerCameraAnimation() { Animate(); }
  void Animate();
  void SetTarget();
  void Stop();
  void CanRotate(bool value);
  void SetDribbling(bool value);
  void SetControlling(bool value) { controlling = value; }
  void ZoomOut(float dist);
  void ResetCamPosition();
  engine::Camera* GetCamara() const;

  void onCreate() override;
  void onFrame() override;
};
