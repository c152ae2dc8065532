/*
 * Represents a date as a tick count from the start of year 1 plus a kind, and converts it to
 * calendar parts, between local and universal time, and to one 64-bit number or its decimal text.
 * Calendar work goes through day counts relative to 1970. Factories reject values out of range
 * with an empty result, while arithmetic and zone conversions clamp to the range instead.
 */
#include "engine/platform/date_time.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "engine/platform/time_zone.h"

namespace engine {

namespace {
// The stored number keeps the kind in its top two bits and the ticks in the low 62.
constexpr uint64_t kUtcBit = uint64_t{1} << 62;
constexpr uint64_t kLocalBit = uint64_t{1} << 63;
constexpr uint64_t kTicksMask = kUtcBit - 1;
constexpr int64_t kTicksCeiling = int64_t{1} << 62;
constexpr int64_t kDaysBeforeUnixEpoch = 719'162;

struct CivilDate {
  int year, month, day;
};

// Days since 1970-01-01 of a proleptic Gregorian date, and back (Hinnant's algorithms).
int64_t daysFromCivil(int y, int m, int d) {
  // January and February count as the end of the previous year, which puts the leap day last and
  // keeps the month formula regular. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and
  // doe 135080, and the result is 0.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

CivilDate civilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // The divisions take out the leap days so that dividing by 365 can't run over into the next
  // year. Day 0 gives doe 135080, yoe 369, doy 306 and mp 10, which is January 1970 again.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

CivilDate civilOf(int64_t ticks) { return civilFromDays(ticks / kTicksPerDay - kDaysBeforeUnixEpoch); }

int daysInMonth(int year, int month) {
  static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : lengths[month - 1];
}

int64_t clampTicks(int64_t ticks) { return std::clamp<int64_t>(ticks, 0, kMaxDateTicks); }

bool inRange(int64_t ticks) { return ticks >= 0 && ticks <= kMaxDateTicks; }
}  // namespace

std::optional<DateTime> DateTime::fromTicks(int64_t ticks, DateKind kind) {
  if (!inRange(ticks)) return std::nullopt;
  return DateTime(ticks, kind);
}

std::optional<DateTime> DateTime::fromParts(int year, int month, int day, int hour, int minute, int second,
                                            DateKind kind) {
  // The month is tested before daysInMonth uses it as an array index, so this order matters.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) ||
      hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
    return std::nullopt;
  const int64_t days = daysFromCivil(year, month, day) + kDaysBeforeUnixEpoch;
  return DateTime(days * kTicksPerDay + TimeSpan::fromParts(hour, minute, second).ticks(), kind);
}

int DateTime::year() const { return civilOf(ticks_).year; }
int DateTime::month() const { return civilOf(ticks_).month; }
int DateTime::day() const { return civilOf(ticks_).day; }

// A date of kind None is taken as local here, but as universal in toLocal.
DateTime DateTime::toUniversal() const {
  if (kind_ == DateKind::Utc) return *this;
  return DateTime(clampTicks(ticks_ - localOffsetAtLocal(ticks_)), DateKind::Utc);
}

DateTime DateTime::toLocal() const {
  if (kind_ == DateKind::Local) return *this;
  return DateTime(clampTicks(ticks_ + localOffsetAtUniversal(ticks_)), DateKind::Local);
}

DateTime DateTime::operator+(TimeSpan span) const {
  // Both sides lie far inside int64 range only when the span is sane; saturate first.
  const int64_t s = std::clamp<int64_t>(span.ticks(), -kMaxDateTicks - 1, kMaxDateTicks + 1);
  return DateTime(clampTicks(ticks_ + s), kind_);
}

int64_t DateTime::toBinary() const {
  switch (kind_) {
    case DateKind::None: return ticks_;
    case DateKind::Utc: return static_cast<int64_t>(static_cast<uint64_t>(ticks_) | kUtcBit);
    case DateKind::Local: break;
  }
  // A local date is stored as its universal time, and fromBinary adds the offset in force where it
  // is read. Near the start of year 1 this can be negative: midnight on the first day at offset +1
  // hour gives minus one hour, stored as 2^62 minus one hour.
  int64_t universal = ticks_ - localOffsetAtLocal(ticks_);
  if (universal < 0) universal += kTicksCeiling;
  return static_cast<int64_t>(static_cast<uint64_t>(universal) | kLocalBit);
}

std::optional<DateTime> DateTime::fromBinary(int64_t stored) {
  const uint64_t bits = static_cast<uint64_t>(stored);
  int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
  // The local bit is tested first, so a number with both bits set reads as local.
  if ((bits & kLocalBit) == 0) {
    if (!inRange(ticks)) return std::nullopt;
    return DateTime(ticks, (bits & kUtcBit) ? DateKind::Utc : DateKind::None);
  }
  // Undo the wrap of a universal time that fell before year 1.
  if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
  // The offset is looked up at a clamped time because an unwrapped value may still be negative.
  const int64_t offset = localOffsetAtUniversal(std::clamp<int64_t>(ticks, 0, kMaxDateTicks));
  ticks += offset;
  // A different offset on reading can leave the time before year 1; adding a day keeps its time of
  // day. Minus one hour read at offset 0 becomes 23:00 on the first day.
  if (ticks < 0) ticks += kTicksPerDay;
  if (!inRange(ticks)) return std::nullopt;
  return DateTime(ticks, DateKind::Local);
}

std::string DateTime::toStoredText() const { return std::to_string(toBinary()); }

std::optional<DateTime> DateTime::fromStoredText(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // std::from_chars takes a minus sign but no plus, so the plus is dropped here. Without the
  // second test "+-5" would pass as -5.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  int64_t stored = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stored);
  // The number must fill the whole text: "12x" and an empty text are both refused.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return fromBinary(stored);
}

std::string DateTime::toText() const {
  const CivilDate date = civilOf(ticks_);
  char out[48];
  std::snprintf(out, sizeof out, "%04d-%02d-%02d %02d:%02d:%02d", date.year, date.month, date.day, hour(),
                minute(), second());
  return out;
}

}  // namespace engine
