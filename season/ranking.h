#pragma once
// The standings positions of a league: more points first, equal points in slot order (the
// lower slot ranks higher); nothing else breaks a tie.
#include <array>

#include "core/league_table.h"

// First pass: every club's position := 1 + the clubs with more points (tied clubs share it).
void DeterminarOrden(const LeagueTable& league);
// Second pass: in slot order, each club takes the first free row at or below its first-pass
// position. `ocupado` marks the rows taken; the answer is the slot of each row's club.
std::array<int, LeagueTable::kRows> ColocarEnTabla(const LeagueTable& league,
                                                   std::array<bool, LeagueTable::kRows>& ocupado);
// Both passes.
void Clasificar(const LeagueTable& league);
