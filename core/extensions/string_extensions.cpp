#include "core/extensions/string_extensions.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace Extensions::System::String {

namespace {

std::string_view trimmed(std::string_view s) {
  constexpr std::string_view kBlank = " \t\r\n\v\f";
  const size_t first = s.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlank) - first + 1);
}

// A leading '+' is allowed as well as '-'; the whole (trimmed) text must be the number.
template <class T>
bool parseWhole(std::string_view s, T& out) {
  s = trimmed(s);
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
    if (!s.empty() && s.front() == '-') return false;
  }
  if (s.empty()) return false;
  T value{};
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (error != std::errc() || end != s.data() + s.size()) return false;
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) return false;
  }
  out = value;
  return true;
}

}  // namespace

int32_t StringExtensions::ToInt(std::optional<std::string_view> s, int32_t fallbackValue) {
  return TryParse<int32_t>(s, parseWhole<int32_t>, fallbackValue);
}

int64_t StringExtensions::ToLong(std::optional<std::string_view> s, int64_t fallbackValue) {
  return TryParse<int64_t>(s, parseWhole<int64_t>, fallbackValue);
}

float StringExtensions::ToFloat(std::optional<std::string_view> s, float fallbackValue) {
  return TryParse<float>(s, parseWhole<float>, fallbackValue);
}

double StringExtensions::ToDouble(std::optional<std::string_view> s, double fallbackValue) {
  return TryParse<double>(s, parseWhole<double>, fallbackValue);
}

}  // namespace Extensions::System::String
