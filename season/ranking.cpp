/*
 * Ranks a league in two passes that must run in this order: the first gives tied clubs the same
 * position, the second pushes them apart into separate rows.
 */
#include "season/ranking.h"

void DeterminarOrden(const LeagueTable& league) {
  for (TeamsInfo& club : league) {
    club.Clasificacion(1);
    // A club never counts itself, as its points are not below its own. Points 10, 8, 8, 5 give
    // positions 1, 2, 2, 4.
    for (const TeamsInfo& other : league)
      if (club.puntos < other.puntos) club.Clasificacion(club.clasificacion + 1);
  }
}

std::array<int, LeagueTable::kRows> ColocarEnTabla(const LeagueTable& league,
                                                   std::array<bool, LeagueTable::kRows>& ocupado) {
  std::array<int, LeagueTable::kRows> slotOfRow{};
  for (int slot = 1; slot <= LeagueTable::kRows; ++slot) {
    TeamsInfo& club = league[slot - 1];
    for (int k = 1; k <= LeagueTable::kRows; ++k) {
      if (club.clasificacion != k) continue;
      if (ocupado[k - 1]) {
        // Moving the position on lets the next turn of k match it. In that example the second club
        // with 8 points finds row 2 taken and settles in row 3.
        club.Clasificacion(k + 1);
        continue;
      }
      ocupado[k - 1] = true;
      slotOfRow[k - 1] = slot;
    }
  }
  return slotOfRow;
}

void Clasificar(const LeagueTable& league) {
  std::array<bool, LeagueTable::kRows> ocupado{};
  DeterminarOrden(league);
  ColocarEnTabla(league, ocupado);
}
