/*
 * Adapts string views and strings to utf8proc, whose calls take raw bytes and report failure
 * through the count they return.
 */
#include "engine/text/utf8.h"

#include <utf8proc.h>

namespace engine {

Utf8Char decodeUtf8(std::string_view text, size_t at) {
  utf8proc_int32_t character = -1;
  const utf8proc_ssize_t taken = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + at),
                                                  static_cast<utf8proc_ssize_t>(text.size() - at), &character);
  // The default result is one invalid byte, so a caller that advances by length still moves
  // forward.
  if (taken <= 0) return {};
  return {static_cast<char32_t>(character), static_cast<size_t>(taken), true};
}

void appendUtf8(std::string& out, char32_t character) {
  utf8proc_uint8_t bytes[4];
  const utf8proc_ssize_t length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes);
  out.append(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length));
}

}  // namespace engine
