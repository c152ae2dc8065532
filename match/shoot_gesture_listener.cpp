/*
 * Follows one finger from touch to lift and turns its path into a shot in world space. The touch's
 * phase picks the step: began opens the swipe and starts the shot bar, moved collects points and
 * time, and ended chooses the plane to aim at and passes three points on. SendDetectedShoot casts
 * a ray through the last one, fills in the ShootInfo and either resets the bar or invokes
 * OnShotGesture. No touch is read while canShoot is false, and moved and ended do nothing unless
 * began accepted the touch.
 */
#include "match/shoot_gesture_listener.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/math/plane.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "match/con.h"
#include "match/jugador_mover.h"
#include "match/match_simulation.h"
#include "match/pelota.h"
#include "match/ui_shot_indicator.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using Tipo = JugadorMover::TipoMovimiento;

// Degrees from the screen's x axis.
float screenAngle(Vector2 v) { return std::atan2(v.y, v.x) * ShootGestureListener::rad2DegFactor; }

// Into (-180, 180].
float wrapDegrees(float degrees) {
  while (degrees > 180) degrees -= 360;
  while (degrees <= -180) degrees += 360;
  return degrees;
}

}  // namespace

Vector2 ShootGestureListener::ScreenToViewport(Vector2 screenPosition) {
  const engine::Input& input = engine::world().input();
  const float w = static_cast<float>(std::max(1, input.screenWidth()));
  const float h = static_cast<float>(std::max(1, input.screenHeight()));
  return {screenPosition.x / w, screenPosition.y / h};
}

// A density outside 20 to 2000 is replaced by 160, and so is NaN, which fails both comparisons.
// The flag is static, so the warning comes once for all listeners together.
float ShootGestureListener::screenDensity() {
  const float dpi = engine::world().input().dpi();
  if (dpi >= kMinDpi && dpi <= kMaxDpi) return dpi;
  static bool told = false;
  if (!told) {
    told = true;
    engine::log::warning("ShootGestureListener: the screen reports " + std::to_string(dpi) +
                         " dots per inch; swipes are measured at " + std::to_string(int(kFallbackDpi)));
  }
  return kFallbackDpi;
}

void ShootGestureListener::onCreate() {
  if (trailObject) trailRenderer = trailObject->getComponent<engine::TrailRenderer>();
  if (!trailRenderer)
    engine::log::error("ShootGestureListener: the trail renderer component was not found on the trail object");
}

UIShotIndicator* ShootGestureListener::shotIndicator() const {
  MatchSimulation* sim = con::sim.get();
  return sim ? sim->uiShot.get() : nullptr;
}

void ShootGestureListener::onFirstFrame() {
  MatchSimulation* sim = con::sim.get();
  if (engine::GameObject* player = engine::GameObject::find(sim && sim->debug ? "PlayerDebug" : "PlayerNoDebug"))
    jugadorMover = player->getComponent<JugadorMover>();
}

void ShootGestureListener::EnableKickGesture() {
  canShoot = true;
  if (MatchSimulation* sim = con::sim.get(); sim && sim->jugadaActiva)
    if (UIShotIndicator* shown = shotIndicator()) shown->ShowPanel();
}

void ShootGestureListener::onFrame() {
  const engine::Input& input = engine::world().input();
  if (!canShoot || input.touchCount() == 0) return;
  // Only the first touch is read; once a swipe is tracked, only its own finger.
  const engine::Touch* touch = &input.touch(0);
  if (touchIsTracked) {
    auto it = std::find_if(input.touches().begin(), input.touches().end(),
                           [this](const engine::Touch& t) { return t.fingerId == trackedFinger_; });
    // The tracked finger is gone without an Ended phase having been read, so the swipe is dropped
    // without a shot.
    if (it == input.touches().end()) {
      stopTracking();
      return;
    }
    touch = &*it;
  }
  switch (touch->phase) {
    case engine::TouchPhase::Began: began(*touch); break;
    case engine::TouchPhase::Moved: moved(*touch); break;
    case engine::TouchPhase::Ended: ended(*touch); break;
    case engine::TouchPhase::Canceled: stopTracking(); break;
    case engine::TouchPhase::Stationary: break;
  }
}

void ShootGestureListener::began(const engine::Touch& touch) {
  if (touchIsTracked) return;
  const Vector2 fromOrigin = ScreenToViewport(touch.position) - gestureOrigin;
  // Each axis is scaled by its own screen size, so the start zone is an ellipse in pixels: on a
  // 1000 by 2000 screen the defaults centre it at (500, 250), reaching 200 pixels sideways and 400
  // up or down.
  if (fromOrigin.sqrMagnitude() >= gestureRadius * gestureRadius) return;
  if (UIShotIndicator* bar = shotIndicator()) bar->StartKickAnimation();
  gestureTime = 0;
  touchIsTracked = true;
  trackedFinger_ = touch.fingerId;
  touchPoints.clear();
  touchPoints.push_back(touch.position);
  moveTrailTo(touch.position);
  if (trailRenderer) trailRenderer->clear();
}

void ShootGestureListener::moved(const engine::Touch& touch) {
  if (!touchIsTracked) return;
  if ((touch.position - touchPoints.back()).sqrMagnitude() > minTouchPointDist * minTouchPointDist)
    touchPoints.push_back(touch.position);
  // Time is added only in frames where the finger moved, so holding still uses up none of maxTime.
  gestureTime += engine::world().time().deltaTime;
  // Held too long: the swipe is dropped, and lifting the finger does nothing.
  if (gestureTime > maxTime) stopTracking();
  moveTrailTo(touch.position);
}

void ShootGestureListener::ended(const engine::Touch& touch) {
  if (!touchIsTracked) return;
  engine::GameObject* ball = engine::GameObject::findWithTag("Ball");
  // A ball that is not the match's (the training's) is always shot at the goal.
  const Pelota* pelotaComp = ball ? ball->getComponent<Pelota>() : nullptr;
  if (pelotaComp && pelotaComp->camLateral) {
    targetPosition = areaPosition;
    if (pelotaComp->derecha)
      goalNormal = {-1, 0, 0};
    else if (pelotaComp->izquierda)
      goalNormal = {1, 0, 0};
  } else if (ball) {
    targetPosition = goalPosition;
    goalNormal = {0, 0, -1};
  }
  // The middle is taken by count, not by length along the path: 7 points give index 3. With fewer
  // than three points there is none between the ends to measure a bend from.
  if (touchPoints.size() > 2) {
    SendDetectedShoot(touchPoints.front(), touchPoints[touchPoints.size() / 2], touch.position, gestureTime);
  } else {
    engine::log::info("NO POINTS TRACKED");
  }
  stopTracking();
  if (UIShotIndicator* bar = shotIndicator(); bar && stopsBarOnLift()) bar->StopKickAnimation();
  if (trailRenderer) trailRenderer->clear();
}

void ShootGestureListener::stopTracking() {
  touchIsTracked = false;
  trackedFinger_ = -1;
}

void ShootGestureListener::moveTrailTo(Vector2 screen) {
  if (trailObject && trailCamera)
    trailObject->transform().setPosition(trailCamera->screenToWorldPoint({screen.x, screen.y, 1}));
}

void ShootGestureListener::reject() {
  if (UIShotIndicator* bar = shotIndicator()) bar->ResetIndicatorPosition();
}

void ShootGestureListener::SendDetectedShoot(Vector2 start, Vector2 middle, Vector2 end, float time) {
  const float dpi = screenDensity();
  const Vector2 inches = (end - start) / dpi;
  // At 160 dots per inch the 0.2 inch minimum is 32 pixels. A level swipe passes, since only an
  // end or middle below the start is refused.
  if (inches.sqrMagnitude() < minDistance * minDistance || end.y < start.y || middle.y < start.y) return reject();
  if (!projectingCamera || !targetPosition) return reject();

  ShootInfo shot;
  const engine::Ray ray = projectingCamera->screenPointToRay(end);
  const std::optional<float> onAim =
      engine::Plane(goalNormal, targetPosition->position()).raycast(ray.origin, ray.direction);
  const Vector3 groundPoint = groundPosition ? groundPosition->position() : Vector3{};
  const std::optional<float> onGround = engine::Plane(groundNormal, groundPoint).raycast(ray.origin, ray.direction);
  // A swipe that aims at no point gives no direction to shoot in: it is no shot.
  if (!onAim) return reject();
  // The nearer hit wins: a ray that meets the ground at distance 8 and the aim plane at 12 targets
  // the ground in front of that plane.
  shot.TargetPosition = ray.point(onGround && *onGround < *onAim ? *onGround : *onAim);
  shot.Force = (shot.TargetPosition - projectingCamera->transform().position()).normalized();
  if (shot.Force == Vector3{}) return reject();

  const bool cross = jugadorMover && (jugadorMover->GetTipoTiro() == Tipo::CENTRO ||
                                      jugadorMover->GetTipoTiro() == Tipo::CENTRO_JUGADA);
  const engine::Ref<engine::Transform>& aimedAt = cross ? areaPosition : porteria;
  // Without a ball or a point to aim at, the cone is centred on the world's forward axis.
  const Vector3 reference = pelota && aimedAt ? aimedAt->position() - pelota->position() : Vector3::forward();
  const float angle = Vector3::angle(reference, shot.Force);

  // From start (0, 0) through middle (-10, 50) to end (0, 100) the angles are about 101.3 and 90
  // degrees, so the curve is about +11.3, a bend to the left.
  shot.Curve = wrapDegrees(screenAngle(middle - start) - screenAngle(end - start));
  const float cap = shotIndicator() ? shotIndicator()->GetMaxTime() : 3.0f;
  shot.gestureTime = std::clamp(time, 0.0f, cap);
  shot.gestureHeight = (end.y - start.y) / dpi;
  const float yaw = projectingCamera->transform().eulerAngles().y / rad2DegFactor;
  // Yaw 0 gives (1, 0, 0) and yaw 90 gives (0, 0, -1); leaving the pitch out keeps the axis
  // horizontal.
  shot.PerpendicularForce = {std::cos(yaw), 0, -std::sin(yaw)};

  // Half the full width lies on each side: 60 degrees allow less than 30, and a camera turned by
  // 15 allows less than 37.5.
  if (angle >= (maxShootAngle + cameraDeviation) * 0.5f) return reject();
  // Cleared before the subscribers run, so that one enabling the listener again from its handler
  // is not undone.
  if (disarmsOnShot()) canShoot = false;
  OnShotGesture.invoke(shot);
}
