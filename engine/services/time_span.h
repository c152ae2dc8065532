#pragma once
// A signed span of time in 100-nanosecond ticks.
#include <chrono>
#include <compare>
#include <cstdint>

namespace engine {

// The tick as a standard duration, for the calendar's day arithmetic.
using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

inline constexpr int64_t kTicksPerSecond = Ticks(std::chrono::seconds(1)).count();
inline constexpr int64_t kTicksPerMinute = Ticks(std::chrono::minutes(1)).count();
inline constexpr int64_t kTicksPerHour = Ticks(std::chrono::hours(1)).count();
inline constexpr int64_t kTicksPerDay = Ticks(std::chrono::days(1)).count();

class TimeSpan {
 public:
  constexpr TimeSpan() = default;
  static constexpr TimeSpan fromTicks(int64_t ticks) { return TimeSpan(ticks); }
  // Whole parts; seconds beyond 59 carry into minutes, minutes beyond 59 into hours.
  static constexpr TimeSpan fromParts(int64_t hours, int64_t minutes, int64_t seconds) {
    return TimeSpan(hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond);
  }
  // Fractional amounts are rounded to the nearest tick.
  static TimeSpan fromSeconds(double seconds);
  static TimeSpan fromMinutes(double minutes) { return fromSeconds(minutes * 60.0); }
  static TimeSpan fromHours(double hours) { return fromSeconds(hours * 3600.0); }

  constexpr int64_t ticks() const { return ticks_; }
  // Components, truncated toward zero (a negative span has negative components).
  constexpr int64_t days() const { return ticks_ / kTicksPerDay; }
  constexpr int hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  constexpr int minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  constexpr int seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
  // The whole span in one unit, with its fraction.
  constexpr double totalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
  constexpr double totalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
  constexpr double totalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }

  constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
  constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  int64_t ticks_ = 0;
};

}  // namespace engine
