#pragma once
// A career under way, as a saved game holds it: the leagues from the club table and the
// player at slot 1 of Spain's third division with the look of a first career.
#include "core/game_manager.h"
#include "tests/support/leagues.h"

namespace test {

inline void setUpStartedCareer(GameManager& manager) {
  fillLeaguesFromClubTable(manager);
  manager.ligaJugador = manager.ligaEspanola3;
  GamePersistentData& record = manager.GamePersistentData();
  record.Iniciado(true);
  record.Team(1);
  record.Nombre("Alex");
  record.Edad(18);
  record.Stamina(15);
  record.Textura("piel1");
  record.Botas("negras");
  record.Cuerpo("jugador");
  record.Color(engine::Color::bytes(60, 40, 25));
}

}  // namespace test
