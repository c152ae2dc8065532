#include "match/loock_at_script.h"

#include "engine/math/mathf.h"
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
  // The pitch as a signed angle, downward positive: a camera that looks up (an angle near 360)
  // is not looking down too steeply, so the aim stops rising once it is level enough.
  if (engine::deltaAngle(0, transform().eulerAngles().x) > limiteAltura) y += velocidadCorrecion;
  const engine::Vector3 at = target->position();
  transform().lookAt({at.x, y, at.z});
}
