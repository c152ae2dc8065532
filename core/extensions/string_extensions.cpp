/*
 * Turns texts into numbers, and cuts, reverses, capitalizes or splits them. The number methods
 * pass an instance of parseWhole to TryParse, which picks the fallback when parsing fails.
 * Dropping and reversing work on the byte offsets from characterStarts, so they cut between
 * decoded characters and not inside one. Both splitting methods share split and differ in the
 * finder they hand it.
 */
#include "core/extensions/string_extensions.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/text/text_case.h"
#include "engine/text/utf8.h"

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
  // std::from_chars takes no leading plus, so it is stripped here; the second test keeps "+-5"
  // from then passing as -5.
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
    if (!s.empty() && s.front() == '-') return false;
  }
  if (s.empty()) return false;
  T value{};
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  // Stopping short counts as failure: "12x" and, for an integer type, "1.5" are refused, and an
  // out-of-range value sets error.
  if (error != std::errc() || end != s.data() + s.size()) return false;
  if constexpr (std::is_floating_point_v<T>) {
    // std::from_chars accepts "inf" and "nan" for floating-point types; they are refused here so
    // that the caller gets the fallback.
    if (!std::isfinite(value)) return false;
  }
  out = value;
  return true;
}

// Byte offsets of each character start, and the length at the end.
std::vector<size_t> characterStarts(std::string_view s) {
  // For "éa" in UTF-8 the result is 0, 2, 3: the number of characters is one less than the size,
  // and an empty text gives just 0.
  std::vector<size_t> starts;
  for (size_t at = 0; at < s.size(); at += engine::decodeUtf8(s, at).length) starts.push_back(at);
  starts.push_back(s.size());
  return starts;
}

// Pieces between separators found by `nextSeparator` (position and length, or npos).
template <class Finder>
std::vector<std::string> split(std::string_view s, int count, bool removeEmpty, Finder nextSeparator) {
  std::vector<std::string> pieces;
  if (count <= 0) return pieces;
  size_t start = 0;
  // Only kept pieces count toward the limit, and one place is reserved for the rest: "a,b,c" split
  // at commas with a count of 2 gives "a" and "b,c".
  while (static_cast<int>(pieces.size()) < count - 1) {
    auto [at, length] = nextSeparator(s, start);
    if (at == std::string_view::npos) break;
    // Emptiness is tested before trimming, so with removeEmpty a piece of blanks alone is still
    // kept, as an empty text.
    if (!(removeEmpty && at == start)) pieces.emplace_back(trimmed(s.substr(start, at - start)));
    start = at + length;
  }
  std::string_view rest = s.substr(start);
  if (!(removeEmpty && rest.empty())) pieces.emplace_back(trimmed(rest));
  return pieces;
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

std::string StringExtensions::Capitalize(std::string_view s) {
  if (s.empty()) return std::string(s);
  const engine::Utf8Char first = engine::decodeUtf8(s, 0);
  std::string out;
  if (first.valid)
    engine::appendUtf8(out, engine::toUpper(first.character));
  else
    out += s.front();
  // The rest starts after the original character's length, since the upper-case form may take
  // another number of bytes.
  out += s.substr(first.length);
  return out;
}

std::string StringExtensions::DropFirst(std::string_view s, int charCount) {
  const std::vector<size_t> starts = characterStarts(s);
  const size_t characters = starts.size() - 1;
  // Must precede the cast below: a negative count would turn into a huge size_t and empty the
  // text.
  if (charCount <= 0) return std::string(s);
  return static_cast<size_t>(charCount) >= characters ? std::string() : std::string(s.substr(starts[charCount]));
}

std::string StringExtensions::DropLast(std::string_view s, int charCount) {
  const std::vector<size_t> starts = characterStarts(s);
  const size_t characters = starts.size() - 1;
  if (charCount <= 0) return std::string(s);
  return static_cast<size_t>(charCount) >= characters ? std::string()
                                                      : std::string(s.substr(0, starts[characters - charCount]));
}

std::string StringExtensions::Reverse(std::string_view s) {
  const std::vector<size_t> starts = characterStarts(s);
  std::string out;
  out.reserve(s.size());
  // Copies whole characters from last to first, so the bytes within each keep their order.
  for (size_t c = starts.size() - 1; c-- > 0;) out += s.substr(starts[c], starts[c + 1] - starts[c]);
  return out;
}

std::string StringExtensions::Truncate(std::string_view s, int charCount) {
  // Walks only the characters kept: a stored text far over its cap is not decoded whole.
  size_t at = 0;
  for (int n = 0; n < charCount && at < s.size(); ++n) at += engine::decodeUtf8(s, at).length;
  return std::string(s.substr(0, at));
}

std::vector<std::string> StringExtensions::SplitAndTrim(std::string_view s, std::string_view separatorChars, int count,
                                                        bool removeEmpty) {
  return split(s, count, removeEmpty, [&](std::string_view text, size_t from) {
    return std::pair<size_t, size_t>{
        separatorChars.empty() ? std::string_view::npos : text.find_first_of(separatorChars, from), 1};
  });
}

std::vector<std::string> StringExtensions::SplitAndTrim(std::string_view s, const std::vector<std::string>& separators,
                                                        int count, bool removeEmpty) {
  return split(s, count, removeEmpty, [&](std::string_view text, size_t from) {
    std::pair<size_t, size_t> best{std::string_view::npos, 0};
    for (const std::string& separator : separators) {
      // An empty separator would match at once with length 0, and split would never move past it.
      if (separator.empty()) continue;
      const size_t at = text.find(separator, from);
      // The earliest match wins, and on a tie the separator listed first: "-" listed before "->"
      // splits "a->b" into "a" and ">b".
      if (at < best.first) best = {at, separator.size()};
    }
    return best;
  });
}

}  // namespace Extensions::System::String
