/*
 * Books a match into the two clubs' league rows and looks up a matchday's drawn scores by match
 * number. EnterResult adds to running totals and keeps no trace of the match, so each match must
 * be entered once.
 */
#include "season/league_result.h"

#include "core/data_temporal_partidos.h"
#include "core/teams_info.h"

namespace {

void played(TeamsInfo& row, int won, int drawn, int points) {
  row.PartidosTotales(row.PartidosTotales() + 1);
  row.PartidosGanados(row.PartidosGanados() + won);
  row.PartidosEmpatados(row.PartidosEmpatados() + drawn);
  row.Puntos(row.Puntos() + points);
}

}  // namespace

// A 2-1 gives the home club one played, one won and 3 points, and the away club one played only.
void EnterResult(TeamsInfo& local, TeamsInfo& visitante, int golesLocal, int golesVisitante) {
  if (golesLocal > golesVisitante) {
    played(local, 1, 0, 3);
    played(visitante, 0, 0, 0);
  } else if (golesVisitante > golesLocal) {
    played(local, 0, 0, 0);
    played(visitante, 1, 0, 3);
  } else {
    played(local, 0, 1, 1);
    played(visitante, 0, 1, 1);
  }
}

Marcador MarcadorDe(const DataTemporalPartidos& s, int match) {
  switch (match) {
    case 1: return {s.golLocalMatch1, s.golVisitMatch1};
    case 2: return {s.golLocalMatch2, s.golVisitMatch2};
    case 3: return {s.golLocalMatch3, s.golVisitMatch3};
    case 4: return {s.golLocalMatch4, s.golVisitMatch4};
    case 5: return {s.golLocalMatch5, s.golVisitMatch5};
    case 6: return {s.golLocalMatch6, s.golVisitMatch6};
    case 7: return {s.golLocalMatch7, s.golVisitMatch7};
    case 8: return {s.golLocalMatch8, s.golVisitMatch8};
    // This 0-0 cannot be told from a real goalless draw.
    default: return {};
  }
}
