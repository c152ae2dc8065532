#pragma once
// A date and time: 100-nanosecond ticks since 0001-01-01 00:00:00 (proleptic Gregorian)
// and a kind. Its stored form is one signed 64-bit integer (see toBinary).
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/time_span.h"

namespace engine {

enum class DateKind { None, Utc, Local };

inline constexpr int64_t kMaxDateTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
inline constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01

class DateTime {
 public:
  // The zero date: the first moment of year 1, of no particular kind.
  constexpr DateTime() = default;
  // Nothing when the ticks lie outside year 1 to 9999.
  static std::optional<DateTime> fromTicks(int64_t ticks, DateKind kind);
  // Nothing for an impossible calendar date or time.
  static std::optional<DateTime> fromParts(int year, int month, int day, int hour, int minute, int second,
                                           DateKind kind);

  constexpr int64_t ticks() const { return ticks_; }
  constexpr DateKind kind() const { return kind_; }
  int year() const;
  int month() const;
  int day() const;
  int hour() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  int minute() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  int second() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }

  // Conversions through the local zone; a date of no kind counts as local for
  // toUniversal and as universal for toLocal, and the result is clamped to the range.
  DateTime toUniversal() const;
  DateTime toLocal() const;

  // Arithmetic keeps the kind; a result outside the range is clamped to it.
  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  // The kinds are not looked at, only the ticks.
  TimeSpan operator-(DateTime other) const { return TimeSpan::fromTicks(ticks_ - other.ticks_); }
  constexpr bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
  constexpr auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

  // The stored form: bits 0-61 the ticks, bit 62 universal, bit 63 local. A local date is
  // stored as its universal equivalent (plus 2^62 when that is negative), so it is negative.
  int64_t toBinary() const;
  // Nothing when the ticks it holds are out of range.
  static std::optional<DateTime> fromBinary(int64_t stored);
  // The stored form as signed decimal text, and back: nothing for text that is not a
  // decimal integer (surrounding blanks allowed), is out of range, or holds bad ticks.
  std::string toStoredText() const;
  static std::optional<DateTime> fromStoredText(std::string_view text);

  // "2026-03-29 02:30:00" for logs and events.
  std::string toText() const;

 private:
  constexpr DateTime(int64_t ticks, DateKind kind) : ticks_(ticks), kind_(kind) {}
  int64_t ticks_ = 0;
  DateKind kind_ = DateKind::None;
};

}  // namespace engine
