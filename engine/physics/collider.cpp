/*
 * Holds the settings that all collider shapes share and tells PhysicsWorld when one changes.
 * Setters store the value first and then call changed(), so the physics world sees the new state.
 * Enabling adds the collider to that world and disabling takes it out.
 */
#include "engine/physics/collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
// Ids start at 1 and rise with each construction; the contact tracker uses them to order and find
// its pairs.
uint64_t nextColliderId = 1;
}

Collider::Collider() : id_(nextColliderId++) {}

Collider::~Collider() = default;

void Collider::changed() {
  // Setters also work while no world exists: the value is simply stored and nobody is notified.
  if (!World::exists()) return;
  if (auto* physics = world().findSystem<PhysicsWorld>()) physics->colliderChanged(*this);
}

void Collider::setTrigger(bool trigger) {
  // Setting the current value again sends no notification.
  if (trigger == trigger_) return;
  trigger_ = trigger;
  changed();
}

void Collider::setFriction(float friction) {
  friction_ = friction < 0 ? 0 : friction;
  changed();
}

void Collider::setBounciness(float bounciness) {
  bounciness_ = clamp01(bounciness);
  changed();
}

void Collider::setCenter(Vector3 center) {
  center_ = center;
  changed();
}

void Collider::shapeChanged() {
  shapeScale_ = Vector3{};  // forces a new shape
  changed();
}

Rigidbody* Collider::attachedRigidbody() const {
  // Not yet joined (it joins at the next step): where it is going to join.
  return bound_ ? body_ : nearestBody(gameObject(), false);
}

Vector3 Collider::worldCenter() const { return transform().transformPoint(center_); }

Quaternion Collider::worldRotation() const { return transform().rotation(); }

void Collider::onEnable() { world().system<PhysicsWorld>().addCollider(*this); }

void Collider::onDisable() {
  if (auto* physics = world().findSystem<PhysicsWorld>()) physics->removeCollider(*this);
}

}  // namespace engine
