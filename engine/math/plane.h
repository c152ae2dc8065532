#pragma once
// An infinite plane: a unit normal and the signed distance of the origin from it along the
// normal, as aiming at a goal or the pitch needs.
#include <cmath>
#include <optional>

#include "engine/math/vector3.h"

namespace engine {

struct Plane {
  Vector3 normal;
  float distance = 0;

  Plane(Vector3 inNormal, Vector3 inPoint) : normal(inNormal.normalized()), distance(-Vector3::dot(normal, inPoint)) {}

  // How far along the half-line from `origin` in the unit `direction` it meets the plane;
  // nothing when it runs parallel or the plane lies behind.
  std::optional<float> raycast(Vector3 origin, Vector3 direction) const {
    const float facing = Vector3::dot(direction, normal);
    if (std::fabs(facing) < 1e-8f) return std::nullopt;
    const float enter = -(Vector3::dot(origin, normal) + distance) / facing;
    if (!(enter > 0)) return std::nullopt;
    return enter;
  }
};

}  // namespace engine
