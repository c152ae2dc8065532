/*
 * Builds small physics scenes and turns the contact and trigger calls they cause into text entries
 * that tests can count. A test places objects, attaches listeners, runs steps and then asks how
 * often an exact entry occurs. All listeners of a test append to one log owned by the fixture and
 * held by reference, so calls to different objects stay in the order they were made. Listeners
 * also keep the entered contacts themselves, for checks on normals, points and colliders.
 */
#pragma once
// A world with physics, helpers to place bodies and colliders, and a behaviour that writes
// down every contact and trigger call it hears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/constant_force.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/world.h"
#include "tests/support/world_test.h"

namespace test {

// Calls as "<receiver>:<call>:<other object>".
class ContactLog : public engine::Behaviour {
 public:
  // The name is copied at this moment, so renaming the object later does not change its entries.
  ContactLog(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  void onContactEnter(const engine::Contact& c) override { note("enter", c); }
  void onContactStay(const engine::Contact& c) override { note("stay", c); }
  void onContactExit(const engine::Contact& c) override { note("exit", c); }
  void onTriggerEnter(engine::Collider& o) override { log_.push_back(name_ + ":tenter:" + o.gameObject().name()); }
  void onTriggerStay(engine::Collider& o) override { log_.push_back(name_ + ":tstay:" + o.gameObject().name()); }
  void onTriggerExit(engine::Collider& o) override { log_.push_back(name_ + ":texit:" + o.gameObject().name()); }

  // The copies still point to colliders and bodies, so those pointers must not be followed once
  // their object has been destroyed.
  std::vector<engine::Contact> contacts;  // every enter, in order

 private:
  void note(const char* what, const engine::Contact& c) {
    log_.push_back(name_ + ":" + what + ":" + c.gameObject->name());
    if (std::string(what) == "enter") contacts.push_back(c);
  }
  std::vector<std::string>& log_;
  std::string name_;
};

// One frame is one fixed step.
class PhysicsTest : public WorldTest {
 protected:
  void steps(int n) { frames(n); }
  engine::PhysicsWorld& physics() { return world.system<engine::PhysicsWorld>(); }

  // The position is set after parenting and is a world position, also for a child.
  engine::GameObject& object(const std::string& name, engine::Vector3 at, engine::Transform* parent = nullptr) {
    auto& o = engine::GameObject::create(name, parent);
    o.transform().setPosition(at);
    return o;
  }
  // A ball of radius 0.11 and mass 0.45, as the match ball.
  engine::Rigidbody& ball(const std::string& name, engine::Vector3 at, bool gravity = true) {
    auto& o = object(name, at);
    o.addComponent<engine::SphereCollider>().setRadius(0.11f);
    auto& body = o.addComponent<engine::Rigidbody>();
    body.setMass(0.45f);
    body.setAngularDrag(0);
    body.setUseGravity(gravity);
    return body;
  }
  engine::BoxCollider& box(const std::string& name, engine::Vector3 at, engine::Vector3 size) {
    auto& b = object(name, at).addComponent<engine::BoxCollider>();
    b.setSize(size);
    return b;
  }
  ContactLog& listen(engine::GameObject& o) { return o.addComponent<ContactLog>(log, o.name()); }
  // Compares whole entries, so a misspelt name counts as 0 and would let a check for no calls
  // pass.
  int count(const std::string& entry) const { return int(std::count(log.begin(), log.end(), entry)); }

  std::vector<std::string> log;  // outlives the world
};

}  // namespace test
