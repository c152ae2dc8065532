/*
 * Expands placeholders in one pass from left to right and copies the other text to the output.
 * argumentText() chooses the writing by the argument's stored type and hands a number with a
 * pattern to formatNumber(). Inserted text goes straight to the output, which is not scanned
 * again.
 */
#include "engine/text/text_format.h"

#include <charconv>

#include "engine/base/log.h"
#include "engine/text/number_format.h"

namespace engine {

namespace {

// Works in the argument's own type, so 0.1f writes as "0.1" and not with the digits of its double
// value.
template <class Number>
std::string shortestText(Number value) {
  char out[64];
  const auto result = std::to_chars(out, out + sizeof out, value);
  return std::string(out, result.ptr);
}

// A text argument ignores the number pattern, and an empty pattern, as in "{0:}", counts as none.
std::string argumentText(const FormatArgument& argument, std::string_view numberPattern) {
  return std::visit(
      [&](const auto& value) -> std::string {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::same_as<T, std::string>)
          return value;
        else if (!numberPattern.empty())
          return formatNumber(value, numberPattern);
        else if constexpr (std::same_as<T, int64_t>)
          return std::to_string(value);
        else
          return shortestText(value);
      },
      argument);
}

}  // namespace

std::string formatText(std::string_view pattern, std::span<const FormatArgument> arguments) {
  std::string out;
  out.reserve(pattern.size() + 16 * arguments.size());
  size_t at = 0;
  while (at < pattern.size()) {
    const char c = pattern[at];
    // Tested before placeholders, so "{{{0}}}" writes the argument within one pair of braces.
    if ((c == '{' || c == '}') && at + 1 < pattern.size() && pattern[at + 1] == c) {
      out += c;
      at += 2;
      continue;
    }
    if (c != '{') {
      out += c;
      ++at;
      continue;
    }
    const size_t close = pattern.find('}', at);
    const std::string_view inside =
        close == std::string_view::npos ? std::string_view() : pattern.substr(at + 1, close - at - 1);
    const size_t colon = inside.find(':');
    const std::string_view indexText = inside.substr(0, colon);
    size_t index = 0;
    // The number must fill the whole index text: "1x" parses as 1 but stops early and counts as
    // malformed.
    const auto [end, error] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
    if (close == std::string_view::npos || indexText.empty() || error != std::errc() ||
        end != indexText.data() + indexText.size()) {
      // Only the brace is copied and the scan resumes right after it, so in "{x {0}" the inner
      // placeholder is still filled.
      log::warning("text format: malformed placeholder in \"" + std::string(pattern) + "\"");
      out += c;
      ++at;
      continue;
    }
    if (index >= arguments.size()) {
      log::warning("text format: no argument " + std::to_string(index) + " for \"" + std::string(pattern) + "\"");
      out.append(pattern.substr(at, close - at + 1));
    } else {
      const std::string_view numberPattern = colon == std::string_view::npos ? "" : inside.substr(colon + 1);
      out += argumentText(arguments[index], numberPattern);
    }
    at = close + 1;
  }
  return out;
}

}  // namespace engine
