#include "engine/text/text_case.h"

#include <utf8proc.h>

#include "engine/text/utf8.h"

namespace engine {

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
    if (next.valid)
      appendUtf8(out, toUpper(next.character));
    else
      out.append(text.substr(at, next.length));
    at += next.length;
  }
  return out;
}

}  // namespace engine
