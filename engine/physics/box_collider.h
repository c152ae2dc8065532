#pragma once
#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  // Full edge lengths in the object's own axes.
  Vector3 size() const { return size_; }
  void setSize(Vector3 size);

 protected:
  std::unique_ptr<btCollisionShape> makeShape(Vector3 scale) const override;

 private:
  Vector3 size_ = Vector3::one();
};

}  // namespace engine
