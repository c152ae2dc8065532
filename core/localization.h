#pragma once
// Every worded text of the game, looked up by language ("Spanish", "English", "German") and
// dotted key in the shipped table "Localization".
#include <optional>
#include <string>
#include <string_view>

#include "core/keyed_column.h"

using LocalizationData = KeyedColumn;

class Localization {
 public:
  // Replaces the table by the data file "Localization" of the resources (empty when missing).
  static void Initialize(const engine::Resources& resources) { localizationMap_.initialize(resources); }
  static void Parse(std::string_view text) { localizationMap_.parse(text); }

  // A language the table lacks gives the key itself; a key the language lacks gives no text.
  static std::optional<std::string> GetString(std::string_view language, std::string_view key) {
    return localizationMap_.lookup(language, key);
  }
  // The text upper-cased, as most labels show it; a missing text shows as the key, so a
  // gap in the table is visible rather than blank.
  static std::string GetUpper(std::string_view language, std::string_view key);

  static const KeyedColumns& localizationMap() { return localizationMap_.columns(); }

 private:
  static inline KeyedTable localizationMap_{"Localization"};
};
