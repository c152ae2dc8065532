/*
 * Decides which pairs of collision objects get tested and how two touching surfaces combine. The
 * broad phase refuses pairs by their bodies alone, the dispatcher then adds the layer check where
 * each side is a single collider, and a global hook checks the children of compounds. The hooks
 * share one layer matrix through a file-level pointer.
 */
#include "engine/physics/collision_filter.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {

// Bullet's hooks are plain function pointers and carry no state, so the matrix is reached from
// here. It must stay alive until installPartFilter is called with null.
const LayerMatrix* partLayers = nullptr;

// Relies on each shape's user pointer being its Collider or null; a shape without one passes.
bool shapesMeet(const btCollisionShape* a, const btCollisionShape* b) {
  auto* ca = static_cast<const Collider*>(a->getUserPointer());
  auto* cb = static_cast<const Collider*>(b->getUserPointer());
  if (!partLayers || !ca || !cb) return true;
  return partLayers->collide(PhysicsWorld::layerOf(*ca), PhysicsWorld::layerOf(*cb));
}

// Colliders meeting take the mean of their friction and of their bounciness.
btScalar meanFriction(const btCollisionObject* a, const btCollisionObject* b) {
  // Friction 0.6 against 0.2 gives 0.4, where Bullet's own rule would multiply them to 0.12.
  return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}
btScalar meanRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}

}  // namespace

bool mayMeet(const btCollisionObject& a, const btCollisionObject& b) {
  // A trigger carried by a body yields that body here, so it never meets the body's own solid
  // parts.
  Rigidbody* bodyA = PhysicsWorld::bodyOf(a);
  Rigidbody* bodyB = PhysicsWorld::bodyOf(b);
  return (bodyA || bodyB) && bodyA != bodyB;
}

bool pairWanted(const btCollisionObject& a, const btCollisionObject& b, const LayerMatrix& layers) {
  if (!mayMeet(a, b)) return false;
  // A body's own parts are checked one by one as the compound is tested.
  Collider* ca = a.getCollisionShape()->isCompound() ? nullptr : PhysicsWorld::colliderOf(a, -1);
  // Part -1 names no child, so colliderOf answers only for a standalone collider or a body's sole
  // part. A null on either side leaves the layers undecided and lets the pair through.
  Collider* cb = b.getCollisionShape()->isCompound() ? nullptr : PhysicsWorld::colliderOf(b, -1);
  if (ca && cb) return layers.collide(PhysicsWorld::layerOf(*ca), PhysicsWorld::layerOf(*cb));
  return true;
}

// Setting this callback replaces Bullet's group and mask test. Layers are left out because a pair
// refused here is not offered again while the boxes keep overlapping, even if the matrix changes.
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
  auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
  return a && b && mayMeet(*a, *b);
}

bool FilteringDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  return pairWanted(*a, *b, layers_) && btCollisionDispatcher::needsCollision(a, b);
}

// Null puts Bullet's own friction and restitution rules back and removes the child filter.
void installPartFilter(const LayerMatrix* layers) {
  partLayers = layers;
  gCompoundChildShapePairCallback = layers ? &shapesMeet : nullptr;
  gCompoundCompoundChildShapePairCallback = layers ? &shapesMeet : nullptr;
  gCalculateCombinedFrictionCallback = layers ? &meanFriction : &btManifoldResult::calculateCombinedFriction;
  gCalculateCombinedRestitutionCallback = layers ? &meanRestitution : &btManifoldResult::calculateCombinedRestitution;
}

}  // namespace engine
