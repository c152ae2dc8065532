/*
 * Converts UTF-8 text to capitals one character at a time, using ranges and fixed offsets for
 * Latin, Greek and Cyrillic letters. Each character maps to exactly one, and those outside the
 * ranges stay as they are, such as the German sharp s.
 */
#include "engine/platform/text_case.h"

#include "engine/platform/utf8.h"

namespace engine {

char32_t toUpper(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 0x20;
  if (c < 0xB5) return c;
  if (c == 0xB5) return 0x39C;                                 // micro sign -> Greek capital mu
  // 0xF7 is the division sign, which sits among the letters.
  if ((c >= 0xE0 && c <= 0xFE) && c != 0xF7) return c - 0x20;  // Latin-1 letters
  if (c == 0xFF) return 0x178;
  if (c >= 0x100 && c <= 0x17F) {
    if (c == 0x131) return U'I';  // dotless i
    if (c == 0x17F) return U'S';  // long s
    if (c == 0x130 || c == 0x138 || c == 0x149 || c == 0x178) return c;
    // Pairs are capital-first, with the pairing shifted by one in two stretches.
    const bool oddCapitals = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    // So 0x101, odd, gives 0x100, while 0x13A, even in a shifted stretch, gives 0x139.
    const bool isSmall = oddCapitals ? (c % 2 == 0) : (c % 2 == 1);
    return isSmall ? c - 1 : c;
  }
  if (c >= 0x3B1 && c <= 0x3CB && c != 0x3C2) return c - 0x20;  // Greek
  if (c == 0x3C2) return 0x3A3;                                  // final sigma
  if (c == 0x3AC) return 0x386;
  if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;
  if (c == 0x3CC) return 0x38C;
  if (c == 0x3CD || c == 0x3CE) return c - 0x3F;
  if (c >= 0x430 && c <= 0x44F) return c - 0x20;  // Cyrillic
  // For example 0x451 becomes 0x401.
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;
  return c;
}

std::string toUpper(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t at = 0;
  while (at < text.size()) {
    const Utf8Char next = decodeUtf8(text, at);
    if (next.valid) appendUtf8(out, toUpper(next.character));
    else out.append(text.substr(at, next.length));
    at += next.length;
  }
  return out;
}

}  // namespace engine
