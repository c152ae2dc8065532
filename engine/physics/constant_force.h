#pragma once
// Forces and torques applied to the body on the same object at every physics step until
// changed or cleared; the relative ones are in the body's own axes.
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace engine {

class Rigidbody;

class ConstantForce : public Component {
 public:
  Vector3 force;
  Vector3 relativeForce;
  Vector3 torque;
  Vector3 relativeTorque;

  void clear() { force = relativeForce = torque = relativeTorque = Vector3{}; }
  // Adds this step's share to the body on the same object.
  void applyTo(Rigidbody& body) const;

  void onEnable() override;
  void onDisable() override;
};

}  // namespace engine
