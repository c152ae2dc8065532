/*
 * Copies a club's facts from TeamsDB into a league row, each looked up by the key in decimal text;
 * the fuller fill runs the identity fill first and then adds two columns.
 */
#include "core/club_rows.h"

#include <string>

#include "core/teams_db.h"
#include "core/teams_info.h"

void TakeClubIdentity(TeamsInfo& row, int key) {
  const std::string k = std::to_string(key);
  row.Name(TeamsDB::GetTeamName("name", k));
  row.TeamValue(TeamsDB::GetTeamValue("value", k));
  row.EquipLocal(TeamsDB::GetTeamLocalEquip("equipLocal", k));
  row.EquipVisitante(TeamsDB::GetTeamVisitorEquip("equipVisitante", k));
  row.Key(key);
}

void FillRowFromClubTable(TeamsInfo& row, int key) {
  TakeClubIdentity(row, key);
  const std::string k = std::to_string(key);
  row.Division(TeamsDB::GetTeamDivision("division", k));
  // The row's league name comes from the country column.
  row.LeagueName(TeamsDB::GetTeamCountry("pais", k));
}
