#pragma once
// Career data filled the way a new career fills it: the 15 tables from the shipped club table,
// keys 1 to 240 in blocks of 16: Spain, Germany, France, Italy, England, divisions 1 to 3 each.
#include "core/career_data.h"
#include "core/club_rows.h"
#include "core/teams_db.h"
#include "tests/support/data_root.h"

namespace test {

inline void fillLeaguesFromClubTable(CareerData& data) {
  TeamsDB::Initialize(shippedResources());
  int key = 1;
  for (const char* pais : {"España", "Alemania", "Francia", "Italia", "Inglaterra"})
    for (int division = 1; division <= 3; ++division)
      for (TeamsInfo& row : *data.Liga(pais, division)) FillRowFromClubTable(row, key++);
}

}  // namespace test
