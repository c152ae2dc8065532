#pragma once
// The game manager's data side: the save record, the 15 league tables and the player's
// league, the kits, the owned-item lists, the fixture table and other-match scores, the
// season results and offers, and the settings that are saved with the career.
#include <array>
#include <string_view>
#include <vector>

#include "core/data_temporal_partidos.h"
#include "core/equip_info.h"
#include "core/equipaciones.h"
#include "core/game_persistent_data.h"
#include "core/league_table.h"
#include "core/partidos.h"

namespace engine {
class KeyValueStore;
class Random;
}  // namespace engine

class CareerData {
 public:
  // One of the 15 tables: its stored prefix, its country name and division.
  struct LeagueEntry {
    const char* prefix;
    const char* pais;
    int division;
    LeagueTable CareerData::*table;
  };
  // In stored order: "Esp1".."Esp3", "Ale1".."Ale3", "Ita1".."Ita3", "Fra1".."Fra3", "Ing1".."Ing3".
  static const std::array<LeagueEntry, 15>& Leagues();
  // The table of a country name ("España", "Alemania", "Francia", "Italia", "Inglaterra") and
  // a division 1 to 3, or nothing.
  LeagueTable* Liga(std::string_view pais, int division);

  // League algorithms. Promotion and relegation in the player's country `pais`: reloads the
  // tables from the store, swaps the season's promoted and relegated clubs slot for slot,
  // zeroes every table's standings and saves the tables.
  void ActualizarLigas(std::string_view pais, engine::KeyValueStore& store);
  // The five clubs (one per country) that offer the player a contract, chosen by the sum of
  // his statistics and his division; never the club he plays for.
  void EquiposInteresados(engine::Random& random);
  // A new season for the player in the table of `pais` and `division`, with club `tempEquipo`.
  void EmpezarNuevaLiga(std::string_view pais, int division);
  void ResetearDatosLigas();
  // Within a run the player's league is the very table of his country and division; the
  // save keeps its rows twice, under "TeamInfo" with every save and in the league set when the
  // leagues are saved, so a restart reads two tables, the set's copy as it was last saved.
  // After a career's load this makes them the same rows again, the player's own (the later),
  // when the career is begun and a table holds his league's clubs row for row. At a season's
  // end the player's league keeps the final table apart from the rearranged set (their clubs
  // differ), and stays apart.
  void RejoinPlayerLeague();

  // The match speed, 1 to 3; any other value stores 1.
  int MatchSpeed() const { return matchSpeed; }
  void MatchSpeed(int value) { matchSpeed = value >= 1 && value <= 3 ? value : 1; }
  bool Vfx() const { return vfx; }
  void Vfx(bool value) { vfx = value; }
  int iVfx() const { return vfx ? 1 : 0; }

  int tempEquipo = 0;
  int bajaA2a1 = 0, bajaA2a2 = 0;
  int subeA1a1 = 0, subeA1a2 = 0;
  int bajaA3a1 = 0, bajaA3a2 = 0;
  int subeA2a1 = 0, subeA2a2 = 0;
  int equipoAleman = 0, equipoFrances = 0, equipoItaliano = 0, equipoIngles = 0, equipoEspanol = 0;

  ::GamePersistentData gamePersistentData;
  ::DataTemporalPartidos dataTemporal;

  LeagueTable ligaEspanola1, ligaEspanola2, ligaEspanola3;
  LeagueTable ligaAlemana1, ligaAlemana2, ligaAlemana3;
  LeagueTable ligaFrancesa1, ligaFrancesa2, ligaFrancesa3;
  LeagueTable ligaItaliana1, ligaItaliana2, ligaItaliana3;
  LeagueTable ligaInglesa1, ligaInglesa2, ligaInglesa3;
  // The player's league: after a season start, a transfer or a new career the very table of
  // one country, and so again after a restart (RejoinPlayerLeague).
  LeagueTable ligaJugador;

  ::Partidos partidos;
  std::vector<Equipaciones> equipaciones;
  std::vector<EquipInfo> botasCompradas, pelosComprados, accesoriosComprados, lujoComprados;

  bool vfx = true;
  int matchSpeed = 1;
};
