#pragma once
// What the shirt-number step takes from the typed text: the first two characters count;
// one character is a one-digit number (left digit 10).
#include <optional>
#include <string_view>

struct DorsalDigits {
  int izquierda = 10;
  int derecha = 0;
};

// Nothing for an empty text or a first or second character that is not a decimal digit:
// the step then stays at the shirt number.
std::optional<DorsalDigits> ParseDorsal(std::string_view typed);
