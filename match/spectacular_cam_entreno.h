#pragma once
// The training's follow camera, on the rig "Camera" whose first child holds the camera.
// 0.4 s after an accepted swipe (as the ball is struck) the rig drifts toward its target and
// turns toward the ball, the more the closer it faces yaw 0; it does not turn before the shot.
#include "engine/math/vector3.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "match/shoot_info.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

class ShootGestureListenerEntreno;

class SpectacularCamEntreno : public engine::Behaviour {
 public:
  static constexpr float kRetraso = 0.4f;

  engine::Ref<ShootGestureListenerEntreno> shootGestureListener;  // scene
  engine::Ref<engine::Transform> positionTarget;                  // scene
  engine::Vector3 positionOffset;                                 // scene
  engine::Ref<engine::Transform> lookAtTarget;
  engine::Ref<engine::Transform> fakeBall;  // scene, optional
  float movingDuration = 1;
  float lookingDuration = 2.5f;
  float movementIntensity = 0.05f;
  float rotationIntensity = 0.05f;
  float rotationLimit = 90;
  bool running = false;
  bool moved = false;
  bool dribbling = false;
  bool controlling = false;
  engine::Vector3 originalLocalCamPosition;

  void Animate();
  void TriggerCameraAnimation() { Animate(); }
  void SetTarget();
  void Stop();
  void SetDribbling(bool value) { dribbling = value; }
  void SetControlling(bool value) { controlling = value; }
  void ResetCamPosition();
  void OnShotGesture(const ShootInfo& shootInfo);
  engine::Routine Moverse();
  engine::Routine DoMoving();
  engine::Routine DoLooking();
  // The part of the turn toward the ball taken at normalised time t, facing yaw `yaw`.
  float LookingRatio(float yaw, float t) const;

  void onCreate() override;
  void onDestroy() override;
  void onFrame() override;

 private:
  engine::Camera* camara() const;

  int shotHandler_ = 0;
};
