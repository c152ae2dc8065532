#pragma once
// One shot as the swipe describes it, made anew for every accepted swipe.
#include "engine/math/vector3.h"

struct ShootInfo {
  // Unit direction from the projecting camera to TargetPosition.
  engine::Vector3 Force;
  // Unit horizontal axis to the right of the projecting camera.
  engine::Vector3 PerpendicularForce;
  // Inches from the swipe's start up to its end.
  float gestureHeight = 0;
  // Seconds the finger moved, within the shot bar's cap.
  float gestureTime = 0;
  // The world point the end of the swipe aims at.
  engine::Vector3 TargetPosition;
  // Signed bend of the swipe in degrees, in (-180, 180]: positive when its middle lies left of
  // the chord from start to end.
  float Curve = 0;
};
