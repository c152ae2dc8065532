#pragma once
// Upper-casing of UTF-8 text by Unicode's simple mapping, one character to one character, in
// every script; a text also takes the full mapping's expansions of the letters our languages
// meet ("ß" -> "SS", the Latin ligatures such as "ﬁ" -> "FI"), which a single character
// cannot hold (so toUpper(U'ß') stays 'ß'). Invalid bytes pass through unchanged.
#include <string>
#include <string_view>

namespace engine {

std::string toUpper(std::string_view utf8);
char32_t toUpper(char32_t character);

}  // namespace engine
