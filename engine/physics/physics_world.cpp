#include "engine/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision_filter.h"
#include "engine/physics/constant_force.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/rigidbody.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

// What the user index of a Bullet object says its user pointer is.
constexpr int kBodyObject = 1;
constexpr int kColliderObject = 2;
// Every object is in one group that meets every group; the filters decide the rest.
constexpr int kGroup = 1;
constexpr int kMask = -1;
// Rays without an end stop here.
constexpr float kLongestRay = 100000;

btTransform colliderPose(const Collider& c) { return toBullet(c.worldCenter(), c.worldRotation()); }

btTransform transformPose(const Transform& t) { return toBullet(t.position(), t.rotation()); }

Vector3 absScale(const Transform& t) {
  Vector3 s = t.lossyScale();
  return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

bool sameScale(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 1e-10f; }

template <class T>
void eraseOne(std::vector<T*>& list, T* item) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it != list.end()) list.erase(it);
}

// Per-step damping that takes off `drag` × step of the speed in each step, as Bullet applies
// its damping as (1 - d)^step.
btScalar stepDamping(float drag, float step) {
  double kept = std::max(0.0, 1.0 - double(drag) * step);
  return btScalar(clamp01(float(1.0 - std::pow(kept, 1.0 / step))));
}

// The closest hit among colliders of the mask, with or without triggers.
struct FilteredRay : btCollisionWorld::ClosestRayResultCallback {
  FilteredRay(const btVector3& from, const btVector3& to, uint32_t mask, bool triggers)
      : ClosestRayResultCallback(from, to), layerMask(mask), hitTriggers(triggers) {}

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = PhysicsWorld::colliderOf(*result.m_collisionObject, part);
    if (!c || (c->isTrigger() && !hitTriggers) || !(layerMask & LayerMatrix::bit(PhysicsWorld::layerOf(*c))))
      return m_closestHitFraction;
    hit = c;
    return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
  }

  uint32_t layerMask;
  bool hitTriggers;
  Collider* hit = nullptr;
};

}  // namespace

uint64_t chainVersion(const Transform& transform) {
  // Which transforms make up the chain counts as well as their versions: a collider moved
  // under another parent must not look unchanged because the sums happen to agree.
  uint64_t mix = 0xcbf29ce484222325ull;
  for (const Transform* t = &transform; t; t = t->parent()) {
    mix = (mix ^ t->version()) * 0x100000001b3ull;
    mix = (mix ^ uint64_t(reinterpret_cast<uintptr_t>(t))) * 0x100000001b3ull;
  }
  return mix;
}

struct PhysicsWorld::Bullet {
  explicit Bullet(const LayerMatrix& layers)
      : dispatcher(&config, layers), world(&dispatcher, &broadphase, &solver, &config) {
    world.getPairCache()->setOverlapFilterCallback(&pairFilter);
  }
  btDefaultCollisionConfiguration config;
  FilteringDispatcher dispatcher;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  PairFilter pairFilter;
  btDiscreteDynamicsWorld world;
};

PhysicsWorld::PhysicsWorld()
    : bullet_(std::make_unique<Bullet>(layers_)), contacts_(std::make_unique<ContactTracker>()) {
  bullet_->world.setGravity(toBullet(gravity_));
  if (World::exists()) stepLength_ = world().time().fixedDeltaTime;
  installPartFilter(&layers_);
}

PhysicsWorld::~PhysicsWorld() {
  // Components normally leave before the world; any still here are let go of without calls.
  for (Collider* c : std::vector<Collider*>(colliders_)) removeCollider(*c);
  for (Rigidbody* b : std::vector<Rigidbody*>(bodies_)) removeBody(*b);
  installPartFilter(nullptr);
}

// ---- what Bullet objects stand for ------------------------------------------------------

Rigidbody* PhysicsWorld::bodyOf(const btCollisionObject& object) {
  if (object.getUserIndex() == kBodyObject) return static_cast<Rigidbody*>(object.getUserPointer());
  if (object.getUserIndex() == kColliderObject) return static_cast<Collider*>(object.getUserPointer())->body_;
  return nullptr;
}

Collider* PhysicsWorld::colliderOf(const btCollisionObject& object, int part) {
  if (object.getUserIndex() == kColliderObject) return static_cast<Collider*>(object.getUserPointer());
  if (object.getUserIndex() != kBodyObject) return nullptr;
  const auto& solids = static_cast<Rigidbody*>(object.getUserPointer())->solids_;
  if (part >= 0 && part < int(solids.size())) return solids[part];
  return solids.size() == 1 ? solids.front() : nullptr;
}

int PhysicsWorld::layerOf(const Collider& collider) { return collider.gameObject().layer(); }

// ---- settings -----------------------------------------------------------------------------

void PhysicsWorld::setGravity(Vector3 gravity) {
  gravity_ = gravity;
  bullet_->world.setGravity(toBullet(gravity));
}

void PhysicsWorld::ignoreLayerCollision(int a, int b, bool ignore) {
  if (!LayerMatrix::valid(a) || !LayerMatrix::valid(b)) {
    log::warning("physics: no layer pair " + std::to_string(a) + ", " + std::to_string(b) + " (layers are 0 to 31)");
    return;
  }
  layers_.ignore(a, b, ignore);
  forgetPairCaches();
}

void PhysicsWorld::sceneLoading() {
  layers_ = LayerMatrix();
  forgetPairCaches();
  setGravity(kDefaultGravity);
}

void PhysicsWorld::forgetPairCaches() {
  // Bullet keeps the points of a pair until it tests the pair again; those of a pair that
  // may no longer meet would keep pushing, so every pair starts afresh.
  btOverlappingPairCache* cache = bullet_->world.getPairCache();
  btBroadphasePairArray& pairs = cache->getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) cache->cleanOverlappingPair(pairs[i], &bullet_->dispatcher);
}

// ---- membership ---------------------------------------------------------------------------

void PhysicsWorld::addBody(Rigidbody& body) {
  if (body.inWorld_) return;
  bodies_.push_back(&body);
  body.body_->setUserIndex(kBodyObject);
  body.body_->setCenterOfMassTransform(transformPose(body.transform()));
  body.poseVersion_ = chainVersion(body.transform());
  refreshBody(body);
  bullet_->world.addRigidBody(body.body_.get(), kGroup, kMask);
  body.inWorld_ = true;
  // Colliders at and under the body now move with it.
  for (Collider* c : colliders_)
    if (c->transform().isChildOf(body.transform())) unbind(*c);
  bindingPending_ = true;
}

void PhysicsWorld::removeBody(Rigidbody& body) {
  if (!body.inWorld_) return;
  unbindAllOf(body);
  bullet_->world.removeRigidBody(body.body_.get());
  body.inWorld_ = false;
  eraseOne(bodies_, &body);
}

// At once, so that an impulse right after a change of mass or kind sees the new values.
void PhysicsWorld::bodyChanged(Rigidbody& body) { refreshBody(body); }

void PhysicsWorld::addCollider(Collider& collider) {
  if (std::find(colliders_.begin(), colliders_.end(), &collider) != colliders_.end()) return;
  colliders_.push_back(&collider);
  bindingPending_ = true;
}

void PhysicsWorld::removeCollider(Collider& collider) {
  unbind(collider);
  eraseOne(colliders_, &collider);
}

void PhysicsWorld::colliderChanged(Collider& collider) {
  if (!collider.bound_) return;
  unbind(collider);
}

void PhysicsWorld::addConstantForce(ConstantForce& force) {
  if (std::find(constantForces_.begin(), constantForces_.end(), &force) == constantForces_.end())
    constantForces_.push_back(&force);
}

void PhysicsWorld::removeConstantForce(ConstantForce& force) { eraseOne(constantForces_, &force); }

// ---- binding colliders to bodies ------------------------------------------------------------

void PhysicsWorld::bind(Collider& c) {
  Vector3 scale = absScale(c.transform());
  if (!c.shape_ || !sameScale(scale, c.shapeScale_)) {
    c.shape_ = c.makeShape(scale);
    c.shape_->setUserPointer(&c);
    c.shapeScale_ = scale;
  }
  c.body_ = nearestBody(c.gameObject(), true);
  if (c.body_ && !c.trigger_) {
    Rigidbody& body = *c.body_;
    btTransform local = transformPose(body.transform()).inverse() * colliderPose(c);
    body.compound_->addChildShape(local, c.shape_.get());
    body.solids_.push_back(&c);
    body.needsRefresh_ = true;
  } else {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(c.shape_.get());
    object->setUserPointer(&c);
    object->setUserIndex(kColliderObject);
    int flags = c.body_ ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (c.trigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    object->setFriction(c.friction_);
    object->setRestitution(c.bounciness_);
    object->setWorldTransform(colliderPose(c));
    object->setActivationState(DISABLE_DEACTIVATION);
    bullet_->world.addCollisionObject(object.get(), kGroup, kMask);
    c.standalone_ = std::move(object);
  }
  c.poseVersion_ = chainVersion(c.transform());
  c.boundLayer_ = layerOf(c);
  c.bound_ = true;
}

void PhysicsWorld::unbind(Collider& c) {
  bindingPending_ = true;
  if (!c.bound_) return;
  contacts_->forget(c);
  if (c.standalone_) {
    bullet_->world.removeCollisionObject(c.standalone_.get());
    c.standalone_.reset();
  } else if (Rigidbody* body = c.body_) {
    // The shape goes with its collider; a body carrying it directly falls back to its compound.
    if (body->body_->getCollisionShape() == c.shape_.get()) body->body_->setCollisionShape(body->compound_.get());
    auto it = std::find(body->solids_.begin(), body->solids_.end(), &c);
    if (it != body->solids_.end()) {
      // Bullet moves the last child into the freed place; the list of parts does the same.
      size_t index = size_t(it - body->solids_.begin());
      body->compound_->removeChildShapeByIndex(int(index));
      body->solids_[index] = body->solids_.back();
      body->solids_.pop_back();
    }
    body->needsRefresh_ = true;
  }
  c.body_ = nullptr;
  c.bound_ = false;
}

void PhysicsWorld::unbindAllOf(Rigidbody& body) {
  for (Collider* c : colliders_)
    if (c->body_ == &body) unbind(*c);
}

void PhysicsWorld::bindPending() {
  bindingPending_ = false;
  for (Collider* c : colliders_)
    if (!c->bound_) bind(*c);
}

// ---- bodies ---------------------------------------------------------------------------------

// A body of one part centred on it carries that part's shape itself: Bullet sweeps only
// convex shapes for continuous collision, and a compound is not one.
btCollisionShape& PhysicsWorld::shapeFor(const Rigidbody& body) {
  if (body.solids_.size() == 1) {
    const btTransform& local = body.compound_->getChildTransform(0);
    bool centred = local.getOrigin().length2() < btScalar(1e-12) &&
                   std::fabs(std::fabs(local.getRotation().w()) - 1) < btScalar(1e-6);
    if (centred) return *body.solids_.front()->shape_;
  }
  return *body.compound_;
}

void PhysicsWorld::refreshMass(Rigidbody& body) {
  btRigidBody& r = *body.body_;
  if (body.kinematic_) {
    r.setMassProps(0, btVector3(0, 0, 0));
  } else {
    btVector3 inertia;
    // One part keeps its own exact inertia; several take that of their bounding box.
    if (body.solids_.size() == 1)
      body.solids_.front()->shape_->calculateLocalInertia(body.mass_, inertia);
    else if (!body.solids_.empty())
      body.compound_->calculateLocalInertia(body.mass_, inertia);
    else
      inertia = btVector3(1, 1, 1) * btScalar(0.1) * body.mass_;
    r.setMassProps(body.mass_, inertia);
  }
  r.updateInertiaTensor();
}

void PhysicsWorld::refreshBody(Rigidbody& body) {
  btRigidBody& r = *body.body_;
  body.needsRefresh_ = false;
  bool wasIn = body.inWorld_;
  // Bullet sorts bodies by kind when they join, so a body changing kind joins again.
  if (wasIn) bullet_->world.removeRigidBody(&r);
  int flags = r.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (body.kinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  r.setCollisionFlags(flags);
  r.setCollisionShape(&shapeFor(body));
  refreshMass(body);
  bool falls = body.useGravity_ && !body.kinematic_;
  r.setFlags(falls ? r.getFlags() & ~BT_DISABLE_WORLD_GRAVITY : r.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  r.setGravity(falls ? toBullet(gravity_) : btVector3(0, 0, 0));
  r.setDamping(stepDamping(body.drag_, stepLength_), stepDamping(body.angularDrag_, stepLength_));
  btScalar friction = 0, bounce = 0;
  for (Collider* c : body.solids_) {
    friction += c->friction_;
    bounce += c->bounciness_;
  }
  size_t n = body.solids_.size();
  r.setFriction(n ? friction / btScalar(n) : btScalar(0.6));
  r.setRestitution(n ? bounce / btScalar(n) : 0);
  // The swept sphere must fit inside the body, or it would stop the body short of a surface.
  btScalar inner = 0;
  if (n) {
    btVector3 low, high;
    r.getCollisionShape()->getAabb(btTransform::getIdentity(), low, high);
    btVector3 half = (high - low) * btScalar(0.5);
    inner = half[half.minAxis()];
  }
  // Slower than its own size per step, discrete tests still catch every surface it meets.
  r.setCcdMotionThreshold(body.continuous_ ? inner : 0);
  r.setCcdSweptSphereRadius(body.continuous_ ? inner * btScalar(0.8) : 0);
  if (wasIn) bullet_->world.addRigidBody(&r, kGroup, kMask);
}

// ---- the step -------------------------------------------------------------------------------

void PhysicsWorld::readTransforms() {
  for (Rigidbody* body : bodies_) {
    uint64_t v = chainVersion(body->transform());
    if (v == body->poseVersion_) continue;
    body->poseVersion_ = v;
    // Code moving a transform places the body there: a teleport, which flings nothing it lands on.
    body->body_->setCenterOfMassTransform(transformPose(body->transform()));
  }
  for (Collider* c : colliders_) {
    if (!c->bound_) continue;
    // A collider that changed layer joins again, so that no pair of its old layer lingers.
    if (c->boundLayer_ != layerOf(*c)) {
      unbind(*c);
      continue;
    }
    uint64_t v = chainVersion(c->transform());
    if (v == c->poseVersion_) continue;
    c->poseVersion_ = v;
    // A new scale needs a new shape; a new parent may bring another body.
    if (!sameScale(absScale(c->transform()), c->shapeScale_) || nearestBody(c->gameObject(), true) != c->body_) {
      unbind(*c);
    } else if (c->standalone_) {
      c->standalone_->setWorldTransform(colliderPose(*c));
    } else if (Rigidbody* body = c->body_) {
      auto it = std::find(body->solids_.begin(), body->solids_.end(), c);
      btTransform local = transformPose(body->transform()).inverse() * colliderPose(*c);
      body->compound_->updateChildTransform(int(it - body->solids_.begin()), local);
      if (&shapeFor(*body) != body->body_->getCollisionShape()) body->needsRefresh_ = true;
    }
  }
}

void PhysicsWorld::prepare() {
  readTransforms();
  for (Rigidbody* body : bodies_) body->stepStartVelocity_ = body->velocity();
  if (bindingPending_) bindPending();
  for (Rigidbody* body : bodies_)
    if (body->needsRefresh_) refreshBody(*body);
}

void PhysicsWorld::applyConstantForces() {
  for (ConstantForce* force : constantForces_) {
    if (!force->isActiveAndEnabled()) continue;
    for (Rigidbody* body : force->gameObject().getComponents<Rigidbody>())
      if (body->inWorld_) force->applyTo(*body);
  }
}

void PhysicsWorld::clampAngularSpeeds() {
  for (Rigidbody* body : bodies_) {
    if (body->kinematic_) continue;
    btVector3 w = body->body_->getAngularVelocity();
    btScalar limit = body->maxAngularVelocity_;
    if (w.length2() > limit * limit) body->body_->setAngularVelocity(w * (limit / w.length()));
  }
}

void PhysicsWorld::writeTransforms() {
  for (Rigidbody* body : bodies_) {
    if (body->kinematic_) continue;
    const btTransform& pose = body->body_->getWorldTransform();
    body->transform().setPositionAndRotation(fromBullet(pose.getOrigin()), fromBullet(pose.getRotation()));
  }
  // What the step itself wrote is no move by code. Triggers carried by a body still follow.
  for (Rigidbody* body : bodies_) {
    body->poseVersion_ = chainVersion(body->transform());
    for (Collider* c : body->solids_) c->poseVersion_ = chainVersion(c->transform());
  }
}

void PhysicsWorld::fixedStep(float dt) {
  if (!(dt > 0)) return;
  if (dt != stepLength_) {
    stepLength_ = dt;
    for (Rigidbody* body : bodies_) body->needsRefresh_ = true;
  }
  prepare();
  applyConstantForces();
  // One Bullet step of exactly dt: no sub-steps, no interpolation; forces are cleared after it.
  bullet_->world.stepSimulation(dt, 0, dt);
  clampAngularSpeeds();
  writeTransforms();
  contacts_->update(bullet_->dispatcher, layers_);
}

// ---- queries --------------------------------------------------------------------------------

std::optional<RaycastHit> PhysicsWorld::raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                                uint32_t layerMask, bool hitTriggers) {
  Vector3 dir = direction.normalized();
  bool finiteOrigin = std::isfinite(origin.x) && std::isfinite(origin.y) && std::isfinite(origin.z);
  if (!finiteOrigin || dir == Vector3{} || !(maxDistance > 0)) return std::nullopt;
  float length = std::isfinite(maxDistance) ? maxDistance : kLongestRay;
  prepare();
  bullet_->world.updateAabbs();
  btVector3 from = toBullet(origin), to = toBullet(origin + dir * length);
  FilteredRay ray(from, to, layerMask, hitTriggers);
  bullet_->world.rayTest(from, to, ray);
  if (!ray.hasHit() || !ray.hit) return std::nullopt;
  RaycastHit hit;
  hit.collider = ray.hit;
  hit.gameObject = &ray.hit->gameObject();
  hit.rigidbody = ray.hit->attachedRigidbody();
  hit.point = fromBullet(ray.m_hitPointWorld);
  hit.normal = fromBullet(ray.m_hitNormalWorld).normalized();
  hit.distance = float(ray.m_closestHitFraction) * length;
  return hit;
}

}  // namespace engine
