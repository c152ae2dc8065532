#include "match/loock_at_script.h"

#include "engine/scene/game_object.h"
#include "match/con.h"
#include "match/match_simulation.h"

void LoockAtScript::onFirstFrame() {
  MatchSimulation* sim = con::sim.get();
  if (engine::GameObject* player = engine::GameObject::find(sim && sim->debug ? "PlayerDebug" : "PlayerNoDebug"))
    target = &player->transform();
  y = 0;
}

void LoockAtScript::onFrame() {
  if (!target) return;
  if (!altura) {
    transform().lookAt(*target);
    return;
  }
  if (transform().eulerAngles().x > limiteAltura) y += velocidadCorrecion;
  const engine::Vector3 at = target->position();
  transform().lookAt({at.x, y, at.z});
}
