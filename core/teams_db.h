#pragma once
// The shipped club table "TeamsDB": the fixed facts of the 240 clubs, looked up by column
// name and club key (decimal text).
#include <optional>
#include <string>
#include <string_view>

#include "core/keyed_column.h"

using TeamsData = KeyedColumn;

class TeamsDB {
 public:
  // Replaces the table by the data file "TeamsDB" of the resources (empty when missing).
  static void Initialize(const engine::Resources& resources) { teamsMap_.initialize(resources); }
  static void Parse(std::string_view text) { teamsMap_.parse(text); }

  // A column the table lacks gives the key itself; a key the column lacks gives no text.
  static std::optional<std::string> GetTeamName(std::string_view column, std::string_view key);
  static std::optional<std::string> GetTeamCountry(std::string_view column, std::string_view key);
  static std::optional<std::string> GetTeamLocalEquip(std::string_view column, std::string_view key);
  static std::optional<std::string> GetTeamVisitorEquip(std::string_view column, std::string_view key);
  // The same lookup read as an integer: a missing column gives the key's number, a missing
  // key or an unreadable cell 0.
  static int GetTeamValue(std::string_view column, std::string_view key);
  static int GetTeamDivision(std::string_view column, std::string_view key);

  static const KeyedColumns& teamsMap() { return teamsMap_.columns(); }

 private:
  static int integer(std::string_view column, std::string_view key);
  static inline KeyedTable teamsMap_{"TeamsDB"};
};
