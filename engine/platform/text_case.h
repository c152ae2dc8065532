#pragma once
// Upper-casing of UTF-8 text, one character to one character (so "ß" stays "ß"), for
// Latin-1, Latin Extended-A, Greek and Cyrillic. Other characters and invalid bytes pass
// through unchanged.
#include <string>
#include <string_view>

namespace engine {

std::string toUpper(std::string_view utf8);
char32_t toUpper(char32_t character);

}  // namespace engine
