/*
 * Each physics step the ghost casts a ray from its own place to the followed ball, then either
 * stops at the first collider met or takes the ball's position. The ray is limited to the layers
 * the ghost collides with, and the ghost's scaled radius sets how far off the face it rests. The
 * contact made there is what can end a live play.
 */
#include "match/pelota_fantasma.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "match/con.h"
#include "match/match_simulation.h"
#include "match/pelota.h"

void PelotaFantasma::onFirstFrame() {
  myT = &transform();
  // The training ball sits on the same object as the match ball does in the match.
  if (pelota)
    t = &pelota->transform();
  else if (engine::GameObject* ball = engine::GameObject::find("BallGuapa"))
    t = &ball->transform();
}

float PelotaFantasma::radius() const {
  const auto* sphere = gameObject().getComponent<engine::SphereCollider>();
  if (!sphere) return 0;
  const engine::Vector3 s = transform().lossyScale();
  // A sphere grows with its largest axis: radius 0.5 at scale (0.2, 0.3, 0.2) gives 0.15.
  return sphere->radius() * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

uint32_t PelotaFantasma::layersMet() const {
  engine::PhysicsWorld& physics = engine::world().system<engine::PhysicsWorld>();
  uint32_t mask = 0;
  for (int layer = 0; layer < engine::kLayerCount; ++layer)
    if (physics.layersCollide(gameObject().layer(), layer)) mask |= engine::LayerMatrix::bit(layer);
  return mask;
}

void PelotaFantasma::onFixedStep() {
  if (!t) return;
  const engine::Vector3 from = transform().position(), to = t->position();
  const engine::Rigidbody* followed = t->gameObject().getComponent<engine::Rigidbody>();
  // A placed ball moves by a jump, not a flight: nothing on its way is met.
  const bool flying = followed && !followed->isKinematic();
  const engine::Vector3 way = to - from;
  if (flying && way.sqrMagnitude() > 1e-8f) {
    const float length = way.magnitude();
    engine::PhysicsWorld& physics = engine::world().system<engine::PhysicsWorld>();
    // The ray starts where the ghost was last left, so a ghost stopped at a face stays there while
    // the ball flies on beyond it.
    if (auto hit = physics.raycast(from, way / length, length, layersMet(), false);
        hit && hit->collider != gameObject().getComponent<engine::Collider>()) {
      // With a radius of 0.11 the centre lies 0.108 from the face, an overlap of 0.002.
      transform().setPosition(hit->point + hit->normal * (radius() - kPiel));
      return;
    }
  }
  transform().setPosition(to);
}

void PelotaFantasma::onContactEnter(const engine::Contact& c) {
  if (c.tag() != "Fuera" || engine::world().scenes().activeName() == "sceneEntrenamientos") return;
  MatchSimulation* sim = con::sim.get();
  // A play that already has its goal is not ended again as out.
  if (sim && sim->jugadaActiva && !sim->goal) sim->LlamarFin(kFinFuera);
}
