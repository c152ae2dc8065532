#include "engine/physics/capsule_collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/shape_size.h"

namespace engine {

void CapsuleCollider::setRadius(float radius) {
  radius_ = positiveSize(radius, "capsule radius");
  shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
  height_ = positiveSize(height, "capsule height");
  shapeChanged();
}

void CapsuleCollider::setDirection(Axis axis) {
  direction_ = axis;
  shapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::makeShape(Vector3 scale) const {
  // The radius scales with the larger of the two cross axes, the length with the long axis.
  float along, across;
  switch (direction_) {
    case Axis::X:
      along = scale.x;
      across = std::max(scale.y, scale.z);
      break;
    case Axis::Z:
      along = scale.z;
      across = std::max(scale.x, scale.y);
      break;
    default:
      along = scale.y;
      across = std::max(scale.x, scale.z);
      break;
  }
  float r = positiveSize(radius_ * across, "scaled capsule radius");
  // A capsule shorter than its two caps is a sphere.
  float straight = std::max(0.0f, height_ * along - 2 * r);
  switch (direction_) {
    case Axis::X: return std::make_unique<btCapsuleShapeX>(r, straight);
    case Axis::Z: return std::make_unique<btCapsuleShapeZ>(r, straight);
    default: return std::make_unique<btCapsuleShape>(r, straight);
  }
}

}  // namespace engine
