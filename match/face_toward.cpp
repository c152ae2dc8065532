/*
 * Drops the height difference before turning, so the player stays upright, and leaves his rotation
 * alone when there is no footballer to face.
 */
#include "match/face_toward.h"

#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"
#include "match/con.h"
#include "match/jugador_mover.h"
#include "match/match_simulation.h"

void faceToward(engine::Transform& player, engine::Vector3 point) {
  engine::Vector3 flat = point - player.position();
  flat.y = 0;
  // The limit is on the squared length: points nearer than 0.0001 give no heading.
  if (flat.sqrMagnitude() > 1e-8f) player.setRotation(engine::Quaternion::lookRotation(flat));
}

void faceTheUser(engine::Transform& player) {
  if (MatchSimulation* sim = con::sim.get(); sim && sim->jugadorMover)
    faceToward(player, sim->jugadorMover->transform().position());
}
