#pragma once
// The upper-cased text of a localisation key in the game's language, as the match's
// labels show it.
#include <string>
#include <string_view>

std::string UpperText(std::string_view key);
