#include "core/localization.h"

#include "engine/platform/text_case.h"
#include "engine/scene/resources.h"

void Localization::Initialize(const engine::Resources& resources) {
  localizationMap_.clear();
  if (auto text = resources.loadText(kResourceName)) Parse(*text);
}

void Localization::Parse(std::string_view text) { LoadKeyedColumns(text, kResourceName, localizationMap_); }

std::optional<std::string> Localization::GetString(std::string_view language, std::string_view key) {
  auto it = localizationMap_.find(language);
  if (it == localizationMap_.end()) return std::string(key);
  return it->second[key];
}

std::string Localization::GetUpper(std::string_view language, std::string_view key) {
  return engine::toUpper(GetString(language, key).value_or(std::string(key)));
}
