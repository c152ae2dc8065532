#include "engine/physics/box_collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/shape_size.h"

namespace engine {

void BoxCollider::setSize(Vector3 size) {
  size_ = {positiveSize(size.x, "box width"), positiveSize(size.y, "box height"), positiveSize(size.z, "box depth")};
  shapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::makeShape(Vector3 scale) const {
  btVector3 half(positiveSize(size_.x * scale.x * 0.5f, "scaled box width"),
                 positiveSize(size_.y * scale.y * 0.5f, "scaled box height"),
                 positiveSize(size_.z * scale.z * 0.5f, "scaled box depth"));
  auto box = std::make_unique<btBoxShape>(half);
  // Bullet keeps its margin inside the box; a thin box needs a thinner margin to keep its faces.
  box->setMargin(std::min(btScalar(0.04), half[half.minAxis()] * btScalar(0.5)));
  return box;
}

}  // namespace engine
