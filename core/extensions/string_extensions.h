#pragma once
// Routines on texts. Number parsing with a fallback serves the club table: a missing,
// empty, unparsable or out-of-range text gives the fallback (surrounding white space and a
// sign are allowed). The rest is offered with the library; it counts UTF-8 characters.
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

  // The first character upper-cased.
  static std::string Capitalize(std::string_view s);
  // Without the first (last) `charCount` characters; empty when that is all of them.
  static std::string DropFirst(std::string_view s, int charCount);
  static std::string DropLast(std::string_view s, int charCount);
  static std::string Reverse(std::string_view s);
  // The first `charCount` characters, or s when it is shorter.
  static std::string Truncate(std::string_view s, int charCount);

  static constexpr int kAllPieces = std::numeric_limits<int>::max();
  // Split at any of the separator characters (or texts), into at most `count` pieces (the
  // last holds the rest), optionally without empty pieces; each piece trimmed of blanks.
  static std::vector<std::string> SplitAndTrim(std::string_view s, std::string_view separatorChars,
                                               int count = kAllPieces, bool removeEmpty = false);
  static std::vector<std::string> SplitAndTrim(std::string_view s, const std::vector<std::string>& separators,
                                               int count = kAllPieces, bool removeEmpty = false);
};

}  // namespace Extensions::System::String
