/*
 * Keeps a body's settings in fields and its motion in a Bullet body that exists from construction,
 * before the body joins the world. Mass, drag, gravity, kinematic and sweep setters store a value
 * and call changed(), which passes it on once the body has joined. Velocities, forces and torques
 * skip that path and act on the Bullet body directly; while the body is kinematic they are
 * ignored, as are vectors that aren't finite.
 */
#include "engine/physics/rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/physics_world.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
float nonNegative(float value, const char* what) {
  if (std::isfinite(value) && value >= 0) return value;
  log::warning(std::string("physics: invalid ") + what + " " + std::to_string(value) + ", using 0");
  return 0;
}
bool finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

// The null argument means no motion state, so the pose lives in the Bullet body's world transform,
// which position() and rotation() read. The Bullet body holds a raw pointer to the compound shape;
// compound_ is declared before body_ and is therefore destroyed after it.
Rigidbody::Rigidbody() : compound_(std::make_unique<btCompoundShape>()) {
  btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, compound_.get(), btVector3(1, 1, 1));
  body_ = std::make_unique<btRigidBody>(info);
  body_->setUserPointer(this);
  // Every body stays awake: contacts and triggers must be reported on every step.
  body_->setActivationState(DISABLE_DEACTIVATION);
}

Rigidbody::~Rigidbody() = default;

// Before the body joins, nobody is told and the new value just waits in its field.
void Rigidbody::changed() {
  if (inWorld_) world().system<PhysicsWorld>().bodyChanged(*this);
}

void Rigidbody::setMass(float mass) {
  if (!std::isfinite(mass) || mass <= 0) {
    log::warning("physics: invalid mass " + std::to_string(mass) + ", using 1");
    mass = 1;
  }
  mass_ = mass;
  changed();
}

void Rigidbody::setDrag(float drag) {
  drag_ = nonNegative(drag, "drag");
  changed();
}

void Rigidbody::setAngularDrag(float drag) {
  angularDrag_ = nonNegative(drag, "angular drag");
  changed();
}

void Rigidbody::setUseGravity(bool on) {
  useGravity_ = on;
  changed();
}

void Rigidbody::setKinematic(bool kinematic) {
  // Setting the same value again must not reach the reset below, or it would stop a moving body.
  if (kinematic == kinematic_) return;
  kinematic_ = kinematic;
  // Either way the body starts its new life at rest.
  body_->setLinearVelocity(btVector3(0, 0, 0));
  body_->setAngularVelocity(btVector3(0, 0, 0));
  body_->clearForces();
  changed();
}

void Rigidbody::setContinuousCollision(bool on) {
  continuous_ = on;
  changed();
}

Vector3 Rigidbody::velocity() const { return fromBullet(body_->getLinearVelocity()); }

void Rigidbody::setVelocity(Vector3 v) {
  if (kinematic_ || !finite(v)) return;
  body_->setLinearVelocity(toBullet(v));
}

Vector3 Rigidbody::angularVelocity() const { return fromBullet(body_->getAngularVelocity()); }

void Rigidbody::setAngularVelocity(Vector3 w) {
  if (kinematic_ || !finite(w)) return;
  // The direction is kept and only the length is cut: with the default limit of 7, (0, 10, 0)
  // becomes (0, 7, 0).
  body_->setAngularVelocity(toBullet(Vector3::clampMagnitude(w, maxAngularVelocity_)));
}

void Rigidbody::setMaxAngularVelocity(float radiansPerSecond) {
  maxAngularVelocity_ = nonNegative(radiansPerSecond, "maximum angular speed");
}

Vector3 Rigidbody::position() const { return fromBullet(body_->getWorldTransform().getOrigin()); }

Quaternion Rigidbody::rotation() const { return fromBullet(body_->getWorldTransform().getRotation()); }

Vector3 Rigidbody::toWorld(Vector3 local) const {
  return fromBullet(body_->getWorldTransform().getBasis() * toBullet(local));
}

void Rigidbody::addForce(Vector3 force, ForceMode mode) {
  if (kinematic_ || !finite(force)) return;
  btVector3 f = toBullet(force);
  // Force and Acceleration add to the force Bullet applies over the step, while Impulse and
  // VelocityChange alter the velocity at once. Acceleration multiplies by the mass so that the
  // mass cancels out: 3 on a body of mass 2 applies a force of 6.
  switch (mode) {
    case ForceMode::Force: body_->applyCentralForce(f); break;
    case ForceMode::Acceleration: body_->applyCentralForce(f * mass_); break;
    case ForceMode::Impulse: body_->applyCentralImpulse(f); break;
    case ForceMode::VelocityChange: body_->setLinearVelocity(body_->getLinearVelocity() + f); break;
  }
}

void Rigidbody::addRelativeForce(Vector3 force, ForceMode mode) { addForce(toWorld(force), mode); }

void Rigidbody::addTorque(Vector3 torque, ForceMode mode) {
  if (kinematic_ || !finite(torque)) return;
  btVector3 t = toBullet(torque);
  const btMatrix3x3& basis = body_->getWorldTransform().getBasis();
  switch (mode) {
    case ForceMode::Force: body_->applyTorque(t); break;
    case ForceMode::Acceleration:
      // Inertia is held per body axis, so the torque is turned into body axes (the transpose
      // undoes the rotation), scaled there and turned back. Unrotated, with inertia (2, 1, 1), a
      // request of (3, 0, 0) applies (6, 0, 0).
      body_->applyTorque(basis * (body_->getLocalInertia() * (basis.transpose() * t)));
      break;
    case ForceMode::Impulse: body_->applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange: body_->setAngularVelocity(body_->getAngularVelocity() + t); break;
  }
}

void Rigidbody::addRelativeTorque(Vector3 torque, ForceMode mode) { addTorque(toWorld(torque), mode); }

// The object itself is searched before its parents, so a child's own body wins over one above it.
// The result is null when the chain has no match.
Rigidbody* nearestBody(const GameObject& from, bool joinedOnly) {
  for (const GameObject* o = &from; o; o = o->parentObject())
    for (Rigidbody* b : o->getComponents<Rigidbody>())
      if (joinedOnly ? b->inWorld_ : b->isActiveAndEnabled()) return b;
  return nullptr;
}

void Rigidbody::onEnable() { world().system<PhysicsWorld>().addBody(*this); }

void Rigidbody::onDisable() {
  // Unlike onEnable, this accepts a world that has no physics system; there is then nothing to
  // leave.
  if (auto* physics = world().findSystem<PhysicsWorld>()) physics->removeBody(*this);
}

}  // namespace engine
