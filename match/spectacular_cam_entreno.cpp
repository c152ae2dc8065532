/*
 * Eases the camera rig toward a point and toward the ball after a swipe. The shot event starts
 * Moverse, which waits and calls Animate; that starts DoMoving and DoLooking side by side, each
 * taking a small step per frame from wherever the rig then is. The moved flag blocks a second run
 * until Stop clears it.
 */
#include "match/spectacular_cam_entreno.h"

#include <algorithm>
#include <cmath>

#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "match/shoot_gesture_listener_entreno.h"

namespace {

float realFrameTime() { return engine::world().time().unscaledDeltaTime; }

// Into 0..360.
float yawDegrees(const engine::Transform& t) {
  // fmod keeps the sign, so -90 stays negative here and becomes 270 below.
  float y = std::fmod(t.eulerAngles().y, 360.0f);
  return y < 0 ? y + 360 : y;
}

}  // namespace

engine::Camera* SpectacularCamEntreno::camara() const {
  return gameObject().getComponentInChildren<engine::Camera>(true);
}

void SpectacularCamEntreno::onCreate() {
  if (engine::Camera* c = camara()) originalLocalCamPosition = c->transform().localPosition();
  if (shootGestureListener) {
    engine::Ref<SpectacularCamEntreno> self(this);
    shotHandler_ = shootGestureListener->OnShotGesture.add([self](const ShootInfo& shot) {
      if (self) self->OnShotGesture(shot);
    });
  }
}

void SpectacularCamEntreno::onDestroy() {
  if (shootGestureListener) shootGestureListener->OnShotGesture.remove(shotHandler_);
}

void SpectacularCamEntreno::onFrame() {
  if (controlling && fakeBall) transform().setPosition(fakeBall->position());
  if (dribbling && lookAtTarget) transform().setPosition(lookAtTarget->position());
}

void SpectacularCamEntreno::OnShotGesture(const ShootInfo&) { startRoutine(Moverse()); }

engine::Routine SpectacularCamEntreno::Moverse() {
  co_await engine::waitSeconds(kRetraso);
  Animate();
}

void SpectacularCamEntreno::Animate() {
  if (moved) return;
  SetTarget();
  running = moved = true;
  startRoutine(DoMoving());
  startRoutine(DoLooking());
}

void SpectacularCamEntreno::SetTarget() {
  if (engine::GameObject* ball = engine::GameObject::findWithTag("Ball")) lookAtTarget = &ball->transform();
}

// Stopping every routine also ends a Moverse still in its delay, so a shot just taken cannot start
// the animation afterwards.
void SpectacularCamEntreno::Stop() {
  running = moved = false;
  stopAllRoutines();
}

engine::Routine SpectacularCamEntreno::DoMoving() {
  const engine::Vector3 target = (positionTarget ? positionTarget->position() : engine::Vector3{}) + positionOffset;
  for (float t = 0; t < 1;) {
    // The weight is a parabola: 0 at t = 0, the full intensity at 0.5 and back toward 0 at 1. It
    // applies to the distance still left, so the rig drifts toward the target and need not arrive.
    const float at = 4 * t * (1 - t) * movementIntensity;
    transform().setPosition(engine::Vector3::lerp(transform().position(), target, at));
    t += movingDuration > 0 ? realFrameTime() / movingDuration : 1;
    co_await engine::nextFrame();
  }
}

float SpectacularCamEntreno::LookingRatio(float yaw, float t) const {
  const float limit = rotationLimit != 0 ? rotationLimit : 1;
  // With the limit at 90 and t at 0.5, yaw 0 gives the whole intensity, yaw 45 half of it, and yaw
  // 90 or 270 gives 0. Between those two, through 180, the product is negative and the clamp turns
  // it into no turn at all.
  return std::clamp(-(1 - std::fabs(yaw - 180) / limit) * 4 * t * (1 - t) * rotationIntensity, 0.0f, 1.0f);
}

engine::Routine SpectacularCamEntreno::DoLooking() {
  for (float t = 0; running && t < 1;) {
    if (lookAtTarget) {
      const engine::Vector3 toward = lookAtTarget->position() - transform().position();
      // With the rig practically on the ball there is no direction to look in, so this frame keeps
      // its rotation.
      if (toward.sqrMagnitude() > 1e-8f) {
        const engine::Quaternion q = engine::Quaternion::lookRotation(toward);
        transform().setRotation(
            engine::Quaternion::slerp(transform().rotation(), q, LookingRatio(yawDegrees(transform()), t)));
      }
    }
    t += lookingDuration > 0 ? realFrameTime() / lookingDuration : 1;
    co_await engine::nextFrame();
  }
}

void SpectacularCamEntreno::ResetCamPosition() {
  if (engine::Camera* c = camara()) c->transform().setLocalPosition(originalLocalCamPosition);
}
