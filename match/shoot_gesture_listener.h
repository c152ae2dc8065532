#pragma once
// Reads the first touch every frame while shots are allowed, records the swipe that starts
// near the bottom centre of the screen and, when the finger lifts, turns it into a ShootInfo:
// the point it aims at on the goal (or the penalty area, for crosses), its bend, height and
// duration. A swipe that is too short, runs downwards, aims nowhere or outside the aiming
// cone is rejected and the user may swipe again; an accepted one is handed to the
// subscribers of OnShotGesture and switches the listener off until it is enabled again.
#include <functional>
#include <utility>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "match/notification.h"
#include "match/shoot_info.h"

namespace engine {
class Camera;
class GameObject;
class TrailRenderer;
class Transform;
struct Touch;
}  // namespace engine

class JugadorMover;
class UIShotIndicator;

// Subscribers of an accepted swipe; each keeps the number `add` gave it to leave again.
using ShotGestureEvent = Notification<const ShootInfo&>;

class ShootGestureListener : public engine::Behaviour {
 public:
  static constexpr const char* kTag = "Shoot gesture listener";
  // The density taken when the screen reports none that a phone could have.
  static constexpr float kFallbackDpi = 160;
  static constexpr float kMinDpi = 20, kMaxDpi = 2000;

  bool canShoot = false;
  static constexpr float rad2DegFactor = 57.295776f;
  engine::Ref<engine::Camera> projectingCamera;  // scene
  engine::Ref<engine::Camera> trailCamera;       // scene
  engine::Ref<engine::GameObject> trailObject;   // scene
  engine::Ref<engine::Transform> goalPosition;   // scene: a point on the goal line's plane
  engine::Ref<engine::Transform> areaPosition;   // scene: a point on the penalty area's plane
  engine::Ref<engine::Transform> targetPosition;
  engine::Vector3 goalNormal{0, 0, -1};
  engine::Ref<engine::Transform> groundPosition;  // scene
  engine::Vector3 groundNormal{0, 1, 0};
  engine::Vector2 gestureOrigin{0.5f, 0.125f};  // viewport units
  float gestureRadius = 0.2f;                   // viewport units
  float minDistance = 0.2f;                     // inches
  float maxShootAngle = 60;                     // degrees, the cone's full width
  float cameraDeviation = 0;                    // degrees
  float minTouchPointDist = 0.1f;               // pixels
  float maxTime = 5;                            // seconds of movement before a swipe is dropped
  engine::Ref<JugadorMover> jugadorMover;
  engine::Ref<engine::TrailRenderer> trailRenderer;
  std::vector<engine::Vector2> touchPoints;
  float gestureTime = 0;
  bool touchIsTracked = false;
  engine::Ref<engine::Transform> pelota;    // scene: the ball
  engine::Ref<engine::Transform> porteria;  // scene: the goal
  ShotGestureEvent OnShotGesture;

  virtual void EnableKickGesture();
  void DisableKickGesture() { canShoot = false; }
  void SetCameraDeviation(float value) { cameraDeviation = value; }

  // Screen pixels to 0..1 on each axis.
  static engine::Vector2 ScreenToViewport(engine::Vector2 screenPosition);
  // The screen's dots per inch, or the fallback (logged once) when it reports no usable one.
  static float screenDensity();

  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;

 protected:
  // The shot bar this listener drives.
  virtual UIShotIndicator* shotIndicator() const;
  // Whether an accepted swipe switches the listener off, and a lifted finger stops the bar.
  virtual bool disarmsOnShot() const { return true; }
  virtual bool stopsBarOnLift() const { return true; }

 private:
  void began(const engine::Touch& touch);
  void moved(const engine::Touch& touch);
  void ended(const engine::Touch& touch);
  void stopTracking();
  void moveTrailTo(engine::Vector2 screen);
  void SendDetectedShoot(engine::Vector2 start, engine::Vector2 middle, engine::Vector2 end, float time);
  void reject();

  int trackedFinger_ = -1;
};
