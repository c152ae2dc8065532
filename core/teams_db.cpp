#include "core/teams_db.h"

#include "core/extensions/string_extensions.h"
#include "engine/scene/resources.h"

using Extensions::System::String::StringExtensions;

void TeamsDB::Initialize(const engine::Resources& resources) {
  teamsMap_.clear();
  if (auto text = resources.loadText(kResourceName)) Parse(*text);
}

void TeamsDB::Parse(std::string_view text) { LoadKeyedColumns(text, kResourceName, teamsMap_); }

std::optional<std::string> TeamsDB::text(std::string_view column, std::string_view key) {
  auto it = teamsMap_.find(column);
  if (it == teamsMap_.end()) return std::string(key);
  return it->second[key];
}

int TeamsDB::integer(std::string_view column, std::string_view key) {
  auto cell = text(column, key);
  return StringExtensions::ToInt(cell ? std::optional<std::string_view>(*cell) : std::nullopt);
}

std::optional<std::string> TeamsDB::GetTeamName(std::string_view column, std::string_view key) {
  return text(column, key);
}
std::optional<std::string> TeamsDB::GetTeamCountry(std::string_view column, std::string_view key) {
  return text(column, key);
}
std::optional<std::string> TeamsDB::GetTeamLocalEquip(std::string_view column, std::string_view key) {
  return text(column, key);
}
std::optional<std::string> TeamsDB::GetTeamVisitorEquip(std::string_view column, std::string_view key) {
  return text(column, key);
}
int TeamsDB::GetTeamValue(std::string_view column, std::string_view key) { return integer(column, key); }
int TeamsDB::GetTeamDivision(std::string_view column, std::string_view key) { return integer(column, key); }
