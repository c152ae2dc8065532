#include "match/gol_detection.h"

#include "engine/physics/contact.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "match/colocar_jugadores_campo.h"
#include "match/match_simulation.h"
#include "match/pelota_fantasma.h"

void GolDetection::onContactEnter(const engine::Contact& c) {
  if (c.tag() != PelotaFantasma::kTag || c.points.empty()) return;
  engine::GameObject* manager = engine::GameObject::find("MatchManager");
  MatchSimulation* sim = manager ? manager->getComponent<MatchSimulation>() : nullptr;
  // From behind or from a side the ghost crosses nothing.
  if (!sim || (c.points.front().normal - engine::Vector3::forward()).magnitude() >= 0.00001f || sim->goal) return;
  // A ball still rolling in after its play was booked, or after the final whistle, scores nothing.
  if (!sim->jugando || !sim->playOpen()) {
    engine::log::info("GolDetection: the ball crossed the line with no play open");
    return;
  }
  if (ColocarJugadoresCampo* set = sim->jugadores.get()) {
    set->StopDefensas();
    set->StopDelanteros();
  }
  (sim->jugadorLocal ? sim->team1Gol : sim->team2Gol) += 1;
  sim->LlamarGoal(0);
  sim->goal = true;
}
