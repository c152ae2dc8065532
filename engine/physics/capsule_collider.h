/*
 * Describes a capsule by radius, full height and long axis, from which makeShape builds the Bullet
 * shape at a given scale.
 */
#pragma once
#include "engine/physics/collider.h"

namespace engine {

enum class Axis { X, Y, Z };

class CapsuleCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void setRadius(float radius);
  // End to end, caps included.
  float height() const { return height_; }
  void setHeight(float height);
  Axis direction() const { return direction_; }
  void setDirection(Axis axis);

 protected:
  std::unique_ptr<btCollisionShape> makeShape(Vector3 scale) const override;

 private:
  float radius_ = 0.5f;
  // With the default radius the two caps take up 1 of these 2 units, leaving a straight part of 1
  // at unit scale.
  float height_ = 2;
  Axis direction_ = Axis::Y;
};

}  // namespace engine
