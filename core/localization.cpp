/*
 * Combines lookup and upper-casing; a key standing in for a missing text is upper-cased too.
 */
#include "core/localization.h"

#include "engine/text/text_case.h"

std::string Localization::GetUpper(std::string_view language, std::string_view key) {
  return engine::toUpper(GetString(language, key).value_or(std::string(key)));
}
