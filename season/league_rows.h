#pragma once
// A club of the player's league by its slot (1 to 16), for the screens that take slots from
// the fixture table and the hand-over fields: nothing for a slot outside the league.
#include "core/league_table.h"

inline TeamsInfo* RowAtSlot(const LeagueTable& league, int slot) {
  return slot >= 1 && slot <= LeagueTable::kRows ? &league[slot - 1] : nullptr;
}
