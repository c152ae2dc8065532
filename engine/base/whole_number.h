#pragma once
// A text that is a decimal whole number and nothing else ("12", "-3"; not "", " 12", "12a"
// or a number outside the type's range), read as that number.
#include <charconv>
#include <concepts>
#include <optional>
#include <string_view>

namespace engine {

template <std::integral T>
std::optional<T> wholeNumber(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace engine
