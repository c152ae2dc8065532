#pragma once
// Reading and writing UTF-8, one character at a time (utf8proc).
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

struct Utf8Char {
  char32_t character = 0;
  size_t length = 1;  // bytes taken; 1 for an invalid byte
  bool valid = false;
};

// The character that starts at `at` (which must be inside the text). Overlong forms,
// surrogates and truncated sequences are invalid.
Utf8Char decodeUtf8(std::string_view text, size_t at);
// Appends nothing for a value beyond the last character, U+10FFFF.
void appendUtf8(std::string& out, char32_t character);

}  // namespace engine
