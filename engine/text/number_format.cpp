/*
 * Turns numbers into text by way of decimal digit strings. The floating-point path prints the
 * value in scientific form and splits its digits at the decimal point, while integers arrive as
 * whole digits. Both then go through compose(), which parses the pattern, rounds, trims, pads and
 * adds the sign, so rounding to the pattern's places works on characters and not on binary
 * fractions.
 */
#include "engine/text/number_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

// The two views point into the pattern text, so a Pattern must not outlive it.
struct Pattern {
  std::string_view prefix, suffix;
  int minInteger = 0;   // integer digits always written
  int maxFraction = 0;  // fraction digits at most
  int minFraction = 0;  // fraction digits always written
};

bool isPlaceholder(char c) { return c == '0' || c == '#'; }

// "#00" gives minInteger 2: three places less the index 1 of the first zero. "0.0#" gives
// maxFraction 2 and minFraction 1.
Pattern parse(std::string_view text) {
  Pattern p;
  size_t begin = 0;
  while (begin < text.size() && !isPlaceholder(text[begin]) && text[begin] != '.') ++begin;
  p.prefix = text.substr(0, begin);
  size_t at = begin;
  int integerPlaces = 0, firstZero = -1;
  for (; at < text.size() && isPlaceholder(text[at]); ++at, ++integerPlaces)
    if (text[at] == '0' && firstZero < 0) firstZero = integerPlaces;
  if (firstZero >= 0) p.minInteger = integerPlaces - firstZero;
  if (at < text.size() && text[at] == '.') {
    for (++at; at < text.size() && isPlaceholder(text[at]); ++at) {
      ++p.maxFraction;
      if (text[at] == '0') p.minFraction = p.maxFraction;
    }
  }
  p.suffix = text.substr(at);
  return p;
}

// Adds one unit in the last place of a string of decimal digits.
void incrementDigits(std::string& digits) {
  // The carry runs left through the nines. The text grows only when no other digit stops it: "99"
  // becomes "100", and an empty text becomes "1", which is how 0.6 with "0" rounds up.
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

// The digits of a non-negative value split at the decimal point, then rounded, trimmed and
// padded as the pattern asks.
std::string compose(bool negative, std::string integer, std::string fraction, std::string_view patternText) {
  const Pattern p = parse(patternText);
  if (static_cast<int>(fraction.size()) > p.maxFraction) {
    const bool roundUp = fraction[p.maxFraction] >= '5';
    fraction.resize(p.maxFraction);
    if (roundUp) {
      std::string all = integer + fraction;
      const size_t before = all.size();
      incrementDigits(all);
      // A digit carried out of the front belongs to the integer part: 9.99 with "0.0" turns "99"
      // into "100", split as "10" and "0".
      const size_t integerLength = integer.size() + (all.size() - before);
      integer = all.substr(0, integerLength);
      fraction = all.substr(integerLength);
    }
  }
  while (!integer.empty() && integer.front() == '0') integer.erase(integer.begin());
  while (static_cast<int>(fraction.size()) > p.minFraction && fraction.back() == '0') fraction.pop_back();
  while (static_cast<int>(fraction.size()) < p.minFraction) fraction += '0';
  // Judged on the digits left after rounding, so -0.004 with "0.00" writes "0.00" without a sign.
  const bool zero =
      integer.find_first_not_of('0') == std::string::npos && fraction.find_first_not_of('0') == std::string::npos;
  if (static_cast<int>(integer.size()) < p.minInteger) integer.insert(0, p.minInteger - integer.size(), '0');
  std::string out;
  if (negative && !zero) out += '-';
  out += p.prefix;
  out += integer;
  if (!fraction.empty()) out += '.' + fraction;
  out += p.suffix;
  return out;
}

std::string formatFloating(double value, int significantDigits, std::string_view pattern) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  char scientific[64];
  // 2.675f is stored slightly below 2.675; seven digits give "2675000", so compose() sees a half
  // and rounds it up.
  std::snprintf(scientific, sizeof scientific, "%.*e", significantDigits - 1, std::fabs(value));
  // "d.dddde±x": the digits, and where the decimal point falls among them.
  std::string digits;
  const char* c = scientific;
  for (; *c && *c != 'e'; ++c)
    if (*c != '.') digits += *c;
  // The exponent counts from the first digit: 0.05 prints with e-02, so point is -1 and one zero
  // goes before the digits.
  const int point = (*c == 'e' ? std::atoi(c + 1) : 0) + 1;
  std::string integer, fraction;
  if (point <= 0) {
    fraction = std::string(-point, '0') + digits;
  } else if (point >= static_cast<int>(digits.size())) {
    integer = digits + std::string(point - digits.size(), '0');
  } else {
    integer = digits.substr(0, point);
    fraction = digits.substr(point);
  }
  return compose(std::signbit(value), integer, fraction, pattern);
}

}  // namespace

std::string formatNumber(double value, std::string_view pattern) { return formatFloating(value, 15, pattern); }
std::string formatNumber(float value, std::string_view pattern) { return formatFloating(value, 7, pattern); }

std::string formatInteger(int64_t value, std::string_view pattern) {
  // Negated as unsigned, because the magnitude of the lowest int64_t does not fit in an int64_t.
  const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  return compose(value < 0, std::to_string(magnitude), "", pattern);
}

}  // namespace engine
