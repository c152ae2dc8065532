#pragma once
// Numbers written with custom patterns such as "#00", "##", "#0.00" or "##.##":
//   '0'  a digit that is always written (leading or trailing zeros included);
//   '#'  a digit written only when it is significant, so "##" writes 0 as an empty text;
//   '.'  the decimal point, written only when a fraction digit follows it.
// The value is rounded to the pattern's fraction digits, halves away from zero; the
// integer part is never cut. Text before and after the placeholders is copied as it is.
// A value that rounds to zero has no minus sign. Our own: the patterns are a handful of fixed
// formats the game shows, and a library would add locale behaviour (digit grouping, a
// decimal comma) that they must not have.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Doubles are taken to 15 significant digits and floats to 7 before rounding, so 2.675f
// writes as 2.68 with "#0.00" as it reads.
std::string formatNumber(double value, std::string_view pattern);
std::string formatNumber(float value, std::string_view pattern);
std::string formatInteger(int64_t value, std::string_view pattern);

template <std::integral T>
std::string formatNumber(T value, std::string_view pattern) {
  return formatInteger(static_cast<int64_t>(value), pattern);
}

}  // namespace engine
