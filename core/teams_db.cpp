/*
 * Answers club queries from one shared table, so it must be filled by Initialize or Parse first.
 * The text getters all do the same lookup, and the column passed in decides which fact comes back.
 */
#include "core/teams_db.h"

#include "core/extensions/string_extensions.h"

using Extensions::System::String::StringExtensions;

int TeamsDB::integer(std::string_view column, std::string_view key) {
  auto cell = teamsMap_.lookup(column, key);
  // The view points into cell, which stays alive until the conversion is done. No cell becomes
  // nullopt, read as 0.
  return StringExtensions::ToInt(cell ? std::optional<std::string_view>(*cell) : std::nullopt);
}

std::optional<std::string> TeamsDB::GetTeamName(std::string_view column, std::string_view key) {
  return teamsMap_.lookup(column, key);
}
std::optional<std::string> TeamsDB::GetTeamCountry(std::string_view column, std::string_view key) {
  return teamsMap_.lookup(column, key);
}
std::optional<std::string> TeamsDB::GetTeamLocalEquip(std::string_view column, std::string_view key) {
  return teamsMap_.lookup(column, key);
}
std::optional<std::string> TeamsDB::GetTeamVisitorEquip(std::string_view column, std::string_view key) {
  return teamsMap_.lookup(column, key);
}
int TeamsDB::GetTeamValue(std::string_view column, std::string_view key) { return integer(column, key); }
int TeamsDB::GetTeamDivision(std::string_view column, std::string_view key) { return integer(column, key); }
