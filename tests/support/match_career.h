#pragma once
// A career ready for a match: the 15 leagues from the club table, the user in the first club of
// the Spanish second division, at home to the second, with a first match's tutorial done and
// statistics of 70, at speed X3.
#include "core/game_manager.h"
#include "tests/support/leagues.h"

namespace test {

inline void careerForAHomeMatch(GameManager& gm) {
  fillLeaguesFromClubTable(gm);
  gm.ligaJugador = *gm.Liga("España", 2);
  GamePersistentData& record = gm.GamePersistentData();
  record.Iniciado(true);
  record.Tutorial(true);
  record.Capitan(true);
  record.Team(1);
  record.Entrenador(60);
  record.Aficion(60);
  record.potencia = record.precision = record.resistencia = 70;
  gm.localTemp = 1;
  gm.visitanteTemp = 2;
  gm.MatchSpeed(3);
}

}  // namespace test
