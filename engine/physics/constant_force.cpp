/*
 * Feeds four stored vectors to a body as world and body-relative forces and torques, and registers
 * the component with PhysicsWorld while it is enabled.
 */
#include "engine/physics/constant_force.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"

namespace engine {

void ConstantForce::applyTo(Rigidbody& body) const {
  // These calls add to the body, so several sources of force can act together.
  body.addForce(force);
  body.addRelativeForce(relativeForce);
  body.addTorque(torque);
  body.addRelativeTorque(relativeTorque);
}

void ConstantForce::onEnable() { world().system<PhysicsWorld>().addConstantForce(*this); }

void ConstantForce::onDisable() {
  if (auto* physics = world().findSystem<PhysicsWorld>()) physics->removeConstantForce(*this);
}

}  // namespace engine
