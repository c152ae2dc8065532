#pragma once
// The fixed fixture table over table slots (1 to 16): 30 matchdays of 8 matches, the
// second half of the season repeating the first with home and away exchanged. Asking for
// a match sets `local` and `visitante`; a matchday outside 1 to 30 leaves them unchanged.
#include <cstdint>

class Partidos {
 public:
  static constexpr int kMatchdays = 30;
  static constexpr int kMatchesPerMatchday = 8;

  int32_t local = 0;
  int32_t visitante = 0;

  void Match1(int jornada) { Match(jornada, 1); }
  void Match2(int jornada) { Match(jornada, 2); }
  void Match3(int jornada) { Match(jornada, 3); }
  void Match4(int jornada) { Match(jornada, 4); }
  void Match5(int jornada) { Match(jornada, 5); }
  void Match6(int jornada) { Match(jornada, 6); }
  void Match7(int jornada) { Match(jornada, 7); }
  void Match8(int jornada) { Match(jornada, 8); }
  // Match `match` (1 to 8) of matchday `jornada`; anything out of range changes nothing.
  void Match(int jornada, int match);
};
