#include "engine/text/text_case.h"

#include <utf8proc.h>

#include "engine/text/utf8.h"

namespace engine {

namespace {

// Unicode's full upper-case mappings that give more than one character (SpecialCasing),
// for the letters of German, English and Spanish texts; utf8proc knows only the simple
// mapping.
struct Expansion {
  char32_t lower;
  const char* upper;
};
constexpr Expansion kExpansions[] = {{U'ß', "SS"},  {U'ﬀ', "FF"},  {U'ﬁ', "FI"}, {U'ﬂ', "FL"},
                                     {U'ﬃ', "FFI"}, {U'ﬄ', "FFL"}, {U'ﬅ', "ST"}, {U'ﬆ', "ST"}};

const char* expansionOf(char32_t c) {
  for (const Expansion& e : kExpansions)
    if (e.lower == c) return e.upper;
  return nullptr;
}

}  // namespace

char32_t toUpper(char32_t c) {
  // utf8proc gives the capital sharp s, which Unicode's simple mapping does not.
  if (c == U'ß') return c;
  return static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(c)));
}

std::string toUpper(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t at = 0;
  while (at < text.size()) {
    const Utf8Char next = decodeUtf8(text, at);
    if (const char* expansion = next.valid ? expansionOf(next.character) : nullptr)
      out += expansion;
    else if (next.valid)
      appendUtf8(out, toUpper(next.character));
    else
      out.append(text.substr(at, next.length));
    at += next.length;
  }
  return out;
}

}  // namespace engine
