#pragma once
// The base of every collider shape. A collider on an object with a rigid body, or under one,
// moves with that body; otherwise it stays where its transform puts it. A trigger reports
// overlaps and never pushes anything.
#include <cstdint>
#include <memory>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class Rigidbody;

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  bool isTrigger() const { return trigger_; }
  void setTrigger(bool trigger);
  float friction() const { return friction_; }
  void setFriction(float friction);
  float bounciness() const { return bounciness_; }
  void setBounciness(float bounciness);
  // The shape's centre in the object's own axes.
  Vector3 center() const { return center_; }
  void setCenter(Vector3 center);

  // The body this collider moves with: the nearest enabled one on its object or a parent.
  Rigidbody* attachedRigidbody() const;
  uint64_t id() const { return id_; }

  // World pose of the shape's centre.
  Vector3 worldCenter() const;
  Quaternion worldRotation() const;

  void onEnable() override;
  void onDisable() override;

 protected:
  // The shape at the object's scale; the physics world takes it when the collider joins.
  virtual std::unique_ptr<btCollisionShape> makeShape(Vector3 scale) const = 0;
  // Subclasses call this when a dimension changes.
  void shapeChanged();

 private:
  friend class PhysicsWorld;
  void changed();

  bool trigger_ = false;
  float friction_ = 0.6f;
  float bounciness_ = 0;
  Vector3 center_;
  uint64_t id_;

  // Kept by the physics world.
  std::unique_ptr<btCollisionShape> shape_;
  Vector3 shapeScale_;
  std::unique_ptr<btCollisionObject> standalone_;  // when not a solid part of a body
  Rigidbody* body_ = nullptr;
  bool bound_ = false;
  int boundLayer_ = 0;
  uint64_t poseVersion_ = 0;
};

}  // namespace engine
