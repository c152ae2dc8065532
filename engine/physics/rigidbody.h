#pragma once
// A body moved by the physics world. Its colliders are those on its object and on children
// without a body of their own. Code that moves the transform moves the body; after each
// physics step the body writes its pose back to the transform.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

class btRigidBody;
class btCompoundShape;

namespace engine {

class Collider;
class GameObject;

class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void setMass(float mass);
  // Linear and angular drag: the share of speed lost per second.
  float drag() const { return drag_; }
  void setDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float drag);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool on);
  // A kinematic body moves only when code moves its transform; it still pushes and meets others.
  bool isKinematic() const { return kinematic_; }
  void setKinematic(bool kinematic);
  // A fast body sweeps its path so that it cannot pass through thin colliders (posts, nets)
  // within one step. On by default: a shot covers more than half a metre per step.
  bool continuousCollision() const { return continuous_; }
  void setContinuousCollision(bool on);

  Vector3 velocity() const;
  void setVelocity(Vector3 v);
  // Radians per second.
  Vector3 angularVelocity() const;
  void setAngularVelocity(Vector3 w);
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void setMaxAngularVelocity(float radiansPerSecond);

  // The velocity as the last physics step began.
  Vector3 velocityAtStepStart() const { return stepStartVelocity_; }
  Vector3 position() const;
  Quaternion rotation() const;

  // Forces and torques in world axes, or in the body's own axes (the relative forms).
  void addForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void addRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void addTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  void addRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;
  friend Rigidbody* nearestBody(const GameObject&, bool);
  void changed();
  bool dynamic() const { return !kinematic_; }
  Vector3 toWorld(Vector3 local) const;

  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool kinematic_ = false;
  bool continuous_ = true;
  float maxAngularVelocity_ = 7;

  // Kept by the physics world.
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btRigidBody> body_;
  std::vector<Collider*> solids_;  // in the order of the compound's children
  bool inWorld_ = false;
  bool needsRefresh_ = false;  // its parts changed: mass, friction and pairs to renew
  Vector3 stepStartVelocity_;  // what contacts of the step report
  uint64_t poseVersion_ = 0;
};

// The nearest body on the object or a parent: one that has joined the physics world, or
// (unless `joinedOnly`) one enabled and about to join.
Rigidbody* nearestBody(const GameObject& from, bool joinedOnly);

}  // namespace engine
