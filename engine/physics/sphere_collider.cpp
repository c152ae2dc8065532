/*
 * Builds a Bullet sphere from a checked radius and the object's scale.
 */
#include "engine/physics/sphere_collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/shape_size.h"

namespace engine {

void SphereCollider::setRadius(float radius) {
  radius_ = positiveSize(radius, "sphere radius");
  shapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::makeShape(Vector3 scale) const {
  // A sphere cannot stretch, so the largest axis decides: radius 0.5 at scale (1, 3, 2) gives 1.5.
  float s = std::max({scale.x, scale.y, scale.z});
  return std::make_unique<btSphereShape>(positiveSize(radius_ * s, "scaled sphere radius"));
}

}  // namespace engine
