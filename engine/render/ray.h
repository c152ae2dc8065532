#pragma once
// A half-line in world space, as a camera casts it through a screen point.
#include "engine/math/vector3.h"

namespace engine {

struct Ray {
  Vector3 origin;
  Vector3 direction;  // unit length

  Vector3 point(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
