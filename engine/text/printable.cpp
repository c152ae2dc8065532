/*
 * Bytes below 0x20 and 0x7f become escapes (a newline gives \x0a), while bytes from 0x80 up pass
 * through, which keeps UTF-8 sequences whole.
 */
#include "engine/text/printable.h"

namespace engine {

std::string printable(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7f) {
      out += c;
      continue;
    }
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xf];
  }
  return out;
}

}  // namespace engine
