/*
 * Looks up upper-cased labels, falling back to English when no game manager exists.
 */
#include "match/match_text.h"

#include "core/game_manager.h"
#include "core/localization.h"

std::string UpperText(std::string_view key) {
  GameManager* manager = GameManager::Instance();
  return Localization::GetUpper(manager ? manager->GameLanguage() : "English", key);
}
