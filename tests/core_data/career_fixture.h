#pragma once
// Career data filled the way a new career fills it: the 15 tables from the shipped club
// table, keys in blocks of 16 (Spain, Germany, France, Italy, England; divisions 1 to 3).
#include <string>

#include "core/career_data.h"
#include "core/teams_db.h"
#include "temp_data_root.h"

namespace core_test {

inline void fillLeaguesFromClubTable(CareerData& data) {
  TeamsDB::Initialize(shippedResources());
  const char* countries[] = {"España", "Alemania", "Francia", "Italia", "Inglaterra"};
  int key = 1;
  for (const char* pais : countries)
    for (int division = 1; division <= 3; ++division) {
      LeagueTable& table = *data.Liga(pais, division);
      for (TeamsInfo& row : table) {
        const std::string k = std::to_string(key);
        row.Key(key++);
        row.Name(TeamsDB::GetTeamName("name", k));
        row.TeamValue(TeamsDB::GetTeamValue("value", k));
        row.Division(division);
        row.LeagueName(std::string(pais));
        row.EquipLocal(TeamsDB::GetTeamLocalEquip("equipLocal", k));
        row.EquipVisitante(TeamsDB::GetTeamVisitorEquip("equipVisitante", k));
      }
    }
}

}  // namespace core_test
