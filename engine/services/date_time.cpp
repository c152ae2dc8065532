/*
 * Keeps a date as ticks of 100 ns since 0001-01-01 plus a kind, and converts it between parts,
 * zones, a 64-bit stored form and text. Factories refuse values out of range, while addition and
 * zone changes clamp them, so the ticks stay between 0 and kMaxDateTicks. Local dates are stored
 * as universal time, so reading one back depends on the zone then in force.
 */
#include "engine/services/date_time.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>

#include "engine/services/time_zone.h"

namespace engine {

namespace {
constexpr uint64_t kUtcBit = uint64_t{1} << 62;
constexpr uint64_t kLocalBit = uint64_t{1} << 63;
// The low 62 bits hold the ticks; bit 62 marks Utc, bit 63 Local, and neither means None.
constexpr uint64_t kTicksMask = kUtcBit - 1;
constexpr int64_t kTicksCeiling = int64_t{1} << 62;
// The first day of the ticks, 0001-01-01, on the standard (proleptic Gregorian) calendar.
constexpr std::chrono::sys_days kFirstDay{std::chrono::year(1) / std::chrono::January / 1};

std::chrono::year_month_day civilOf(int64_t ticks) {
  return std::chrono::year_month_day(kFirstDay + std::chrono::days(ticks / kTicksPerDay));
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
  // The calendar's month and day hold only small values, so the ranges are checked first.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 ||
      minute < 0 || minute > 59 || second < 0 || second > 59)
    return std::nullopt;
  const std::chrono::year_month_day date(std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day)));
  // Rejects days that the month lacks, such as 30 February or 29 February 2023.
  if (!date.ok()) return std::nullopt;
  const Ticks sinceFirstDay =
      std::chrono::sys_days(date) - kFirstDay + Ticks(TimeSpan::fromParts(hour, minute, second).ticks());
  return DateTime(sinceFirstDay.count(), kind);
}

int DateTime::year() const { return static_cast<int>(civilOf(ticks_).year()); }
int DateTime::month() const { return static_cast<int>(static_cast<unsigned>(civilOf(ticks_).month())); }
int DateTime::day() const { return static_cast<int>(static_cast<unsigned>(civilOf(ticks_).day())); }

// A date of kind None is taken as local time here, but as universal time in toLocal.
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
  // Not clamped, so that the local time survives: 00:30 on the first day at offset +1 h gives -30
  // min, stored as the ceiling less 30 min. fromBinary subtracts the ceiling and adds the hour,
  // giving 00:30 again.
  int64_t universal = ticks_ - localOffsetAtLocal(ticks_);
  if (universal < 0) universal += kTicksCeiling;
  // Bit 63 is the sign bit, so stored local dates are negative numbers.
  return static_cast<int64_t>(static_cast<uint64_t>(universal) | kLocalBit);
}

std::optional<DateTime> DateTime::fromBinary(int64_t stored) {
  const uint64_t bits = static_cast<uint64_t>(stored);
  int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
  if ((bits & kLocalBit) == 0) {
    if (!inRange(ticks)) return std::nullopt;
    return DateTime(ticks, (bits & kUtcBit) ? DateKind::Utc : DateKind::None);
  }
  // Undo the wrap of a universal time that fell before year 1.
  if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
  // The ticks may lie outside the date range here, so the offset is looked up at the nearest valid
  // time.
  const int64_t offset = localOffsetAtUniversal(std::clamp<int64_t>(ticks, 0, kMaxDateTicks));
  ticks += offset;
  // A time pushed before the first day keeps its hour: universal 02:00 at offset -3 h gives -1 h,
  // which becomes 23:00 on that day.
  if (ticks < 0) ticks += kTicksPerDay;
  if (!inRange(ticks)) return std::nullopt;
  return DateTime(ticks, DateKind::Local);
}

std::string DateTime::toStoredText() const { return std::to_string(toBinary()); }

std::optional<DateTime> DateTime::fromStoredText(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // from_chars takes a minus but no plus, so the plus is removed by hand; "+-5" is refused, as it
  // would otherwise pass for -5.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  int64_t stored = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stored);
  // Fails on empty text, on numbers too large for 64 bits and on leftovers, as in "12x".
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return fromBinary(stored);
}

std::string DateTime::toText() const {
  char out[48];
  std::snprintf(out, sizeof out, "%04d-%02d-%02d %02d:%02d:%02d", year(), month(), day(), hour(), minute(), second());
  return out;
}

}  // namespace engine
