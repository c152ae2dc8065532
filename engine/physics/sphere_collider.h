/*
 * A collider that keeps an unscaled radius and makes its Bullet sphere for whatever scale it is
 * given.
 */
#pragma once
#include "engine/physics/collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void setRadius(float radius);

 protected:
  std::unique_ptr<btCollisionShape> makeShape(Vector3 scale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
