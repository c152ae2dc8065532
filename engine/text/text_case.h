#pragma once
// Upper-casing of UTF-8 text by Unicode's simple mapping, one character to one character
// (so "ß" stays "ß"), in every script. Invalid bytes pass through unchanged.
#include <string>
#include <string_view>

namespace engine {

std::string toUpper(std::string_view utf8);
char32_t toUpper(char32_t character);

}  // namespace engine
