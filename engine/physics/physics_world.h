#pragma once
// The physics world: one Bullet world stepped once per fixed step of the game, so a force
// added in a step acts for exactly that step. It keeps bodies and colliders in step with
// their transforms, applies constant forces, and reports contacts and triggers.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/contact.h"
#include "engine/physics/layer_matrix.h"
#include "engine/scene/system.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class Collider;
class ConstantForce;
class ContactTracker;
class Rigidbody;
class Transform;

class PhysicsWorld : public System {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  static constexpr Vector3 kDefaultGravity{0, -9.81f, 0};

  void fixedStep(float dt) override;
  // What a scene set (the layer matrix, the gravity) does not outlive it.
  void sceneLoading() override;

  Vector3 gravity() const { return gravity_; }
  void setGravity(Vector3 gravity);

  void ignoreLayerCollision(int a, int b, bool ignore = true);
  bool layersCollide(int a, int b) const { return layers_.collide(a, b); }

  // The nearest collider along the ray within `maxDistance`, among the layers of `layerMask`.
  std::optional<RaycastHit> raycast(Vector3 origin, Vector3 direction,
                                    float maxDistance = std::numeric_limits<float>::infinity(),
                                    uint32_t layerMask = kAllLayers, bool hitTriggers = true);

  // Membership, kept by the components themselves.
  void addBody(Rigidbody& body);
  void removeBody(Rigidbody& body);
  void bodyChanged(Rigidbody& body);
  void addCollider(Collider& collider);
  void removeCollider(Collider& collider);
  void colliderChanged(Collider& collider);
  void addConstantForce(ConstantForce& force);
  void removeConstantForce(ConstantForce& force);

  // What a Bullet object stands for: the body it moves with (if any), and the collider
  // behind one of its parts (the child index of a body's compound shape).
  static Rigidbody* bodyOf(const btCollisionObject& object);
  static Collider* colliderOf(const btCollisionObject& object, int part);
  static int layerOf(const Collider& collider);

 private:
  struct Bullet;

  void prepare();
  void bindPending();
  void bind(Collider& collider);
  void unbind(Collider& collider);
  void unbindAllOf(Rigidbody& body);
  void refreshBody(Rigidbody& body);
  void refreshMass(Rigidbody& body);
  static btCollisionShape& shapeFor(const Rigidbody& body);
  void refreshStandalone(Collider& collider);
  void readTransforms();
  void writeTransforms();
  void applyConstantForces();
  void clampAngularSpeeds();
  void forgetPairCaches();

  std::unique_ptr<Bullet> bullet_;
  std::unique_ptr<ContactTracker> contacts_;
  LayerMatrix layers_;
  Vector3 gravity_ = kDefaultGravity;
  float stepLength_ = 0.02f;
  std::vector<Rigidbody*> bodies_;
  std::vector<Collider*> colliders_;
  std::vector<ConstantForce*> constantForces_;
  bool bindingPending_ = false;
};

// Changes whenever the transform, any of its parents, or the chain of parents itself changes.
uint64_t chainVersion(const Transform& transform);

}  // namespace engine
