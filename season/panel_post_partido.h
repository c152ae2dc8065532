#pragma once
// The matchday's results and the head of the chain after a match: it writes the newspaper,
// plays out the eight matches of the matchday just played (the player's with the score the
// match handed over, the seven others with random scores), enters them into the league
// table, shows them, advances the career to the next matchday and has the standings ranked.
// Its Continue slides the newspaper in.
#include <array>

#include "core/partidos.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "season/match_row.h"

namespace engine {
class Text;
}
class PanelClasificacion;
class PanelPeriodico;

class PanelPostPartido : public engine::Behaviour {
 public:
  // Matches 1 to 8: local1, local1Equip, visitante1, visitante1Equip … visitante8Equip.
  std::array<MatchRow, Partidos::kMatchesPerMatchday> partidos;
  engine::Ref<engine::Text> jornadaText;
  engine::Ref<PanelPeriodico> periodico;
  engine::Ref<PanelClasificacion> clasificacion;
  // The score of match N is element N − 1.
  std::array<engine::Ref<engine::Text>, Partidos::kMatchesPerMatchday> results;

  // `maletin`: the newspaper tells a caught bribe.
  void Show(bool maletin);
  void SimularPartidos(int jornada);
  // Bound to the Continue button.
  void Continuar();
};
