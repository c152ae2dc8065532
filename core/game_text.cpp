/*
 * Asks the game manager for the language at each call, so a change shows at once, and uses English
 * while there is no manager.
 */
#include "core/game_text.h"

#include "core/game_manager.h"
#include "core/localization.h"

namespace {
std::string language() {
  GameManager* manager = GameManager::Instance();
  return manager ? manager->GameLanguage() : "English";
}
}  // namespace

std::string GameText(std::string_view key) { return Localization::GetString(language(), key).value_or(""); }

std::string GameTextUpper(std::string_view key) { return Localization::GetUpper(language(), key); }
