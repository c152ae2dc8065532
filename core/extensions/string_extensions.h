#pragma once
// Number parsing of texts with a fallback: a missing, empty, unparsable or out-of-range text
// gives the fallback. Surrounding white space and a sign are allowed.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace Extensions::System::String {

struct StringExtensions {
  template <class T>
  using Parser = std::function<bool(std::string_view, T&)>;

  template <class T>
  static T TryParse(std::optional<std::string_view> s, const Parser<T>& parse, T defaultValue) {
    T value{};
    return s && parse(*s, value) ? value : defaultValue;
  }

  static int32_t ToInt(std::optional<std::string_view> s, int32_t fallbackValue = 0);
  static int64_t ToLong(std::optional<std::string_view> s, int64_t fallbackValue = 0);
  static float ToFloat(std::optional<std::string_view> s, float fallbackValue = 0);
  static double ToDouble(std::optional<std::string_view> s, double fallbackValue = 0);
};

}  // namespace Extensions::System::String
