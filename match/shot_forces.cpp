/*
 * Turns one swipe into pushes on the ball. Its duration picks a change to the tuning's strength
 * and a random sideways error; lift, curve impulse and spin are added, and StopBall clears the
 * motion and the curl. Body and constant force may each be null.
 */
#include "match/shot_forces.h"

#include "engine/physics/constant_force.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"

namespace {

using engine::ForceMode;
using engine::Vector3;

constexpr float kQuickLift = 20, kQuickRise = 7.5f, kLowRise = 1;

}  // namespace

void ApplyShot(engine::Rigidbody* b, engine::ConstantForce* curlForce, const ShootInfo& shot, const ShotTuning& k) {
  // How long the swipe took sets how hard and how true the shot is.
  const float t = shot.gestureTime;
  const float p = k.maxDeltaDeviation, M = k.maxDeltaForce;
  float deltaF, spread;
  if (t <= 0.5f) {
    deltaF = M;
    spread = 2 * p;
  } else if (t <= 1) {
    deltaF = 0.5f * M / t;
    spread = p;
  } else if (t <= 2) {
    // With maxDeltaForce at 30, a swipe of 0.8 s adds 18.75 to fuerza, while one of 1.25 s takes 8
    // off it.
    deltaF = -M / 3 / t;
    spread = 0.5f * p;
  } else {
    deltaF = -0.5f * M / t;
    spread = 0;
  }

  Vector3 v = shot.Force * (deltaF + k.fuerza);
  Vector3 lift;
  if (t <= kQuickSwipe) {
    lift = {0, kQuickLift, 0};
    // A vertical part below 1 becomes 7.5, and a larger one is halved, so 10 ends at 5.
    if (k.raiseQuickShot) v.y = v.y < kLowRise ? kQuickRise : v.y * 0.5f;
  } else {
    lift = {0, shot.gestureHeight * k.factorAltura, 0};
    if (t > 1) {
      v.x /= t;
      v.z /= t;
    }
  }
  if (b) {
    b->addForce(v);
    b->addForce({engine::world().random().range(-spread, spread), 0, 0});
    b->addForce(lift);
    b->addForce(shot.PerpendicularForce * (shot.Curve * k.impulso), ForceMode::Impulse);
  }
  const Vector3 curl = shot.PerpendicularForce * (shot.Curve * k.factor);
  // The sign of curl.x picks the side of both torques, so zero gives no spin.
  if (b && curl.x != 0) {
    const float roll = k.fuerza / k.angularSmooth, turn = (deltaF + k.fuerza) / k.angularSmooth;
    const float side = curl.x > 0 ? 1.0f : -1.0f;
    b->addRelativeTorque(Vector3::right() * (-side * roll), ForceMode::Impulse);
    b->addRelativeTorque(Vector3::up() * (side * turn), ForceMode::Impulse);
  }
  // Written for a straight shot too, so that zero replaces the last shot's curl.
  if (curlForce) curlForce->force = curl;
}

void StopBall(engine::Rigidbody* b, engine::ConstantForce* curl) {
  if (b) {
    b->setVelocity({});
    b->setAngularVelocity({});
  }
  if (curl) curl->clear();
}
