#pragma once
// The play set-up of teammates, defenders and the free-kick wall, scene object "Defensas".
// For now it holds the players the match dresses and offers the layouts the match
// simulation calls; the players keep their places until the interactive play lays them out.
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "match/companero_atacante.h"
#include "match/defensa.h"

class ColocarJugadoresCampo : public engine::Behaviour {
 public:
  // Scene data.
  std::vector<engine::Ref<Defensa>> defensas;
  std::vector<engine::Ref<CompaneroAtacante>> companeros;
  // The body of each member of the wall.
  std::vector<engine::Ref<engine::GameObject>> barreraMesh;

  void ColocarJugadores(int) {}
  void ColocarJugadoresPenalty() {}
  void ColocarJugadoresFalta() {}
  void ColocarJugadoresCorner() {}
};
