#pragma once
// A match's result in the league table and the other matches' drawn scores, for every place
// that plays a matchday of the player's league.
#include <cstdint>

class DataTemporalPartidos;
class TeamsInfo;

// Both clubs one more match played; the winner one more won and 3 points, or both one more
// drawn and 1 point. Lost matches follow from played, won and drawn.
void EnterResult(TeamsInfo& local, TeamsInfo& visitante, int golesLocal, int golesVisitante);

struct Marcador {
  int32_t local = 0, visitante = 0;
};
// The score last drawn for match `match` (1 to 8) of the matchday; 0-0 for any other number.
Marcador MarcadorDe(const DataTemporalPartidos& scores, int match);
