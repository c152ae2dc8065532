#pragma once
// The match camera rig, scene object "Camera", whose child holds the camera. The play set-up
// puts it on the ball facing the goal; before the shot the user may turn it a little by
// dragging sideways in the upper part of the screen, which widens the swipe's aim; it rides on
// the animated ball during a control and on the ball during a dribble; from the kick's contact
// frame it drifts toward a target point and turns to follow the ball, with a weight that swells
// and fades.
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

class ShootGestureListener;
struct ShootInfo;

class SpectacularCameraController : public engine::Behaviour {
 public:
  engine::Ref<ShootGestureListener> shootGestureListener;  // scene
  engine::Ref<engine::Transform> positionTarget;           // scene, optional
  engine::Vector3 positionOffset;                          // scene
  engine::Ref<engine::Transform> lookAtTarget;             // scene
  engine::Ref<engine::Transform> fakeBall;                 // scene
  float movingDuration = 1;
  float lookingDuration = 2.5f;
  float movementIntensity = 0.05f;
  float rotationIntensity = 0.05f;
  float rotationLimit = 90;
  bool running = false;
  bool moved = false;
  bool dribbling = false;
  bool controlling = false;
  bool canRotate = false;
  float rotationAngleLimit = 15;
  float currentRotation = 0;
  float rotationAmount = 0.5f;
  engine::Vector3 originalRot;
  engine::Vector2 mXAxis{1, 0};
  static constexpr float mAngleRange = 30, mMinSwipeDist = 100, mMaxTime = 2;
  float gestureTime = 0;
  engine::Vector2 mStartPosition;
  bool mouseIsTracked = false;
  float minGestureOriginHeight = 0.325f;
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
  static engine::Vector2 ScreenToViewport(engine::Vector2 screenPosition);
  void ManageSwipeRight();
  void ManageSwipeLeft();
  void OnShotGesture(const ShootInfo&) {}
  // The weight of a follow step at normalised time `t`: up to `intensity` halfway, 0 at the
  // ends and after.
  static float FollowWeight(float t, float intensity);

  void onCreate() override;
  void onDestroy() override;
  void onFrame() override;

 private:
  void dragTurn();
  void turnTo(float rotation);
  engine::Routine DoMoving();
  engine::Routine DoLooking();

  int shotHandler_ = 0;
};
