/*
 * Reads a shirt number from its first two characters: "7" gives {10, 7}, "07" gives {0, 7} and
 * "123" gives {1, 2}.
 */
#include "menu/dorsal_input.h"

namespace {
bool digit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::optional<DorsalDigits> ParseDorsal(std::string_view typed) {
  if (typed.empty() || !digit(typed[0])) return std::nullopt;
  if (typed.size() == 1) return DorsalDigits{10, typed[0] - '0'};
  if (!digit(typed[1])) return std::nullopt;
  return DorsalDigits{typed[0] - '0', typed[1] - '0'};
}
