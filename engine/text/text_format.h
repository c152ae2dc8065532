#pragma once
// Composite formatting: "{0}", "{1}", ... in a pattern are replaced by the arguments, in
// order; "{0:#0.00}" writes a numeric argument with a number pattern; "{{" and "}}" write
// braces. Inserted arguments are never read as patterns. A placeholder without its
// argument, or one that is malformed, stays as it is and logs a warning.
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using FormatArgument = std::variant<std::string, int64_t, double, float>;

std::string formatText(std::string_view pattern, std::span<const FormatArgument> arguments);

template <class T>
FormatArgument toFormatArgument(const T& value) {
  static_assert(!std::same_as<T, bool>, "write a bool as a text of the caller's choice");
  if constexpr (std::same_as<T, char>)
    return std::string(1, value);
  else if constexpr (std::integral<T>)
    return static_cast<int64_t>(value);
  else if constexpr (std::same_as<T, float> || std::same_as<T, double>)
    return value;
  else
    return std::string(value);
}

template <class... Arguments>
std::string formatText(std::string_view pattern, const Arguments&... arguments) {
  const std::vector<FormatArgument> list{toFormatArgument(arguments)...};
  return formatText(pattern, std::span<const FormatArgument>(list));
}

}  // namespace engine
