/*
 * Moves and turns the camera rig in two stages, by the user's drag before the shot and by
 * coroutines after the kick. While canRotate is set, dragTurn steps the yaw away from originalRot
 * and reports the size of the turn to the swipe listener. Animate, not the swipe event, starts the
 * follow: DoMoving and DoLooking loop until Stop, which must also be called before another follow
 * can begin. Apart from these, onFrame pins the rig to a ball while controlling or dribbling is
 * set.
 */
#include "match/spectacular_camera_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "match/con.h"
#include "match/jugador_mover.h"
#include "match/match_simulation.h"
#include "match/pelota.h"
#include "match/shoot_gesture_listener.h"

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

void SpectacularCameraController::onCreate() {
  camara = gameObject().getComponentInChildren<engine::Camera>(true);
  if (camara) originalLocalCamPosition = camara->transform().localPosition();
  if (shootGestureListener) {
    engine::Ref<SpectacularCameraController> self(this);
    shotHandler_ = shootGestureListener->OnShotGesture.add([self](const ShootInfo& shot) {
      if (self) self->OnShotGesture(shot);
    });
  }
}

void SpectacularCameraController::onDestroy() {
  if (shootGestureListener) shootGestureListener->OnShotGesture.remove(shotHandler_);
}

void SpectacularCameraController::onFrame() {
  if (controlling && fakeBall) transform().setPosition(fakeBall->position());
  // Runs after the control's line, so with both flags set the dribbled ball decides the position.
  if (dribbling && lookAtTarget) transform().setPosition(lookAtTarget->position());
  dragTurn();
}

engine::Camera* SpectacularCameraController::GetCamara() const { return camara.get(); }

Vector2 SpectacularCameraController::ScreenToViewport(Vector2 screenPosition) {
  const engine::Input& input = engine::world().input();
  return {screenPosition.x / float(std::max(1, input.screenWidth())),
          screenPosition.y / float(std::max(1, input.screenHeight()))};
}

// ---- the turn before the shot -------------------------------------------------------------

void SpectacularCameraController::dragTurn() {
  const engine::Input& input = engine::world().input();
  if (!canRotate || input.touchCount() == 0) return;
  const engine::Touch& touch = input.touch(0);
  switch (touch.phase) {
    case engine::TouchPhase::Began:
      // Lower down the screen is the shot's own swipe.
      if (ScreenToViewport(touch.position).y > minGestureOriginHeight) {
        mouseIsTracked = true;
        gestureTime = 0;
        mStartPosition = touch.position;
      }
      break;
    case engine::TouchPhase::Moved: {
      gestureTime += engine::world().time().deltaTime;
      if (gestureTime > mMaxTime) mouseIsTracked = false;
      if (!mouseIsTracked) break;
      // The start point stays fixed, so once the finger is over 100 pixels away each further Moved
      // frame turns the rig one step: 30 frames of 0.5 degrees go from 0 to the limit of 15.
      const Vector2 d = touch.position - mStartPosition;
      if (d.sqrMagnitude() <= mMinSwipeDist * mMinSwipeDist) break;
      // Rounding can push the dot product just past 1, where acos gives NaN, hence the clamp. An
      // angle of 20 counts as right, 170 as left, and 45 as neither.
      const float a = std::acos(engine::clamp(Vector2::dot(d.normalized(), mXAxis), -1.0f, 1.0f)) * engine::kRad2Deg;
      if (a < mAngleRange)
        ManageSwipeRight();
      else if (180 - a < mAngleRange)
        ManageSwipeLeft();
      break;
    }
    case engine::TouchPhase::Ended: mouseIsTracked = false; break;
    default: break;
  }
}

void SpectacularCameraController::turnTo(float rotation) {
  currentRotation = rotation;
  // The angle is built from the stored start rotation and not from the current one, so steps add
  // up in currentRotation alone.
  transform().setRotation(Quaternion::euler(originalRot.x, originalRot.y + currentRotation, originalRot.z));
  if (shootGestureListener) shootGestureListener->SetCameraDeviation(std::fabs(currentRotation));
}

void SpectacularCameraController::ManageSwipeRight() {
  if (currentRotation < rotationAngleLimit) turnTo(currentRotation + rotationAmount);
}

void SpectacularCameraController::ManageSwipeLeft() {
  if (currentRotation > -rotationAngleLimit) turnTo(currentRotation - rotationAmount);
}

void SpectacularCameraController::CanRotate(bool value) {
  canRotate = value;
  mouseIsTracked = false;
  // The rig must already face its starting direction when turning is allowed, because every later
  // turn is measured from this rotation.
  if (value) originalRot = transform().eulerAngles();
  // A play that cannot turn does not inherit the last play's turn in its aim either.
  currentRotation = 0;
  if (shootGestureListener) shootGestureListener->SetCameraDeviation(0);
}

// ---- the follow after the kick -----------------------------------------------------------

void SpectacularCameraController::Animate() {
  // One follow per shot, until the next stop.
  if (moved) return;
  SetTarget();
  running = moved = true;
  MatchSimulation* sim = con::sim.get();
  // A penalty leaves the camera where it is, yet moved stays set, so further calls return early
  // until Stop.
  if (sim && sim->jugadorMover && sim->jugadorMover->GetTipoTiro() == JugadorMover::TipoMovimiento::PENALTY) return;
  startRoutine(DoMoving());
  startRoutine(DoLooking());
}

void SpectacularCameraController::SetTarget() {
  if (engine::GameObject* ball = engine::GameObject::findWithTag("Ball")) lookAtTarget = &ball->transform();
}

// With intensity 0.05 the weight is 0.0375 at t = 0.25 and 0.05 at t = 0.5.
float SpectacularCameraController::FollowWeight(float t, float intensity) { return 4 * t * (1 - t) * intensity; }

engine::Routine SpectacularCameraController::DoMoving() {
  // The target is read once, so moving positionTarget during the follow has no effect on it.
  const Vector3 target = (positionTarget ? positionTarget->position() : Vector3{}) + positionOffset;
  float t = 0;
  while (running) {
    co_await engine::endOfFrame();
    t += engine::world().time().unscaledDeltaTime / movingDuration;
    transform().setPosition(Vector3::lerp(transform().position(), target, FollowWeight(t, movementIntensity)));
  }
}

engine::Routine SpectacularCameraController::DoLooking() {
  float t = 0;
  while (running) {
    co_await engine::endOfFrame();
    t += engine::world().time().unscaledDeltaTime / lookingDuration;
    if (!lookAtTarget) continue;
    Vector3 toward = lookAtTarget->position() - transform().position();
    toward.y = 0;
    if (toward.sqrMagnitude() < 1e-8f) continue;
    // Only the turn about the vertical follows the ball.
    const Quaternion r = Quaternion::euler(0, Quaternion::lookRotation(toward).eulerAngles().y, 0);
    // The goal rotation has no pitch or roll, so the rig is also levelled little by little. Past t
    // = 1 the weight is negative and clamps to 0: the loop runs on without turning.
    transform().setRotation(
        Quaternion::slerp(transform().rotation(), r, engine::clamp01(FollowWeight(t, rotationIntensity))));
  }
}

void SpectacularCameraController::Stop() {
  running = moved = false;
  stopAllRoutines();
}

void SpectacularCameraController::SetDribbling(bool value) {
  dribbling = value;
  if (!value || !lookAtTarget || !fakeBall) return;
  Pelota* ball = lookAtTarget->gameObject().getComponent<Pelota>();
  // Except for a PASE, the real ball is put where the animated one is, so the rig, which rides on
  // it from now on, continues from there.
  if (ball && ball->GetTipoTiro() != Pelota::Tipo::PASE) lookAtTarget->setPosition(fakeBall->position());
}

void SpectacularCameraController::ZoomOut(float dist) {
  if (!camara) return;
  engine::Transform& eye = camara->transform();
  const Vector3 towardRig = (transform().position() - eye.position()).normalized();
  // The camera backs away along its line from the rig. Repeated calls add up until
  // ResetCamPosition restores the stored local position.
  eye.setPosition(eye.position() - towardRig * dist);
}

void SpectacularCameraController::ResetCamPosition() {
  if (camara) camara->transform().setLocalPosition(originalLocalCamPosition);
}
