#pragma once
// The random scores of the other matches of a matchday, drawn from the two clubs'
// strengths: the stronger side draws more goals; equal strengths favour the visitor.
#include <cstdint>

class LeagueTable;

namespace engine {
class Random;
}

class DataTemporalPartidos {
 public:
  int32_t golLocalMatch1 = 0, golVisitMatch1 = 0;
  int32_t golLocalMatch2 = 0, golVisitMatch2 = 0;
  int32_t golLocalMatch3 = 0, golVisitMatch3 = 0;
  int32_t golLocalMatch4 = 0, golVisitMatch4 = 0;
  int32_t golLocalMatch5 = 0, golVisitMatch5 = 0;
  int32_t golLocalMatch6 = 0, golVisitMatch6 = 0;
  int32_t golLocalMatch7 = 0, golVisitMatch7 = 0;
  int32_t golLocalMatch8 = 0, golVisitMatch8 = 0;

  // Draws match `match` (1 to 8) between slots `local` and `visitante` of the player's
  // league, from the game's random source.
  void SimulateMatch(int local, int visitante, int match);
  // The same on a given table and random source. A match number or a slot out of range
  // draws and stores nothing.
  void SimulateMatch(const LeagueTable& liga, engine::Random& random, int local, int visitante, int match);

 private:
  void store(int match, int32_t home, int32_t away);
};
