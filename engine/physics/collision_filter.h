#pragma once
// Which pairs the physics world tests: never two colliders that nothing moves, never two
// parts of one body (the broad phase makes no such pair), and only layers the matrix lets
// meet (checked at every step, so a change of layers or of the matrix counts at once).
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include "engine/physics/layer_matrix.h"

namespace engine {

bool mayMeet(const btCollisionObject& a, const btCollisionObject& b);
bool pairWanted(const btCollisionObject& a, const btCollisionObject& b, const LayerMatrix& layers);

class PairFilter : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

class FilteringDispatcher : public btCollisionDispatcher {
 public:
  FilteringDispatcher(btCollisionConfiguration* config, const LayerMatrix& layers)
      : btCollisionDispatcher(config), layers_(layers) {}
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;

 private:
  const LayerMatrix& layers_;
};

// The parts of a body are tested one by one against the layers, through Bullet's hooks for
// compound shapes; these hooks are global, so the one physics world installs them.
void installPartFilter(const LayerMatrix* layers);

}  // namespace engine
