#pragma once
// Texts of the localisation table in the game's current language, for the panels that fill
// their labels in code.
#include <string>
#include <string_view>

// The text of the key, or the empty text when the table has none (or there is no game
// manager yet).
std::string GameText(std::string_view key);
// The same, upper-cased; a missing text shows as the key, so a gap in the table is seen.
std::string GameTextUpper(std::string_view key);
