/*
 * Gives the time in ticks of 100 nanoseconds, from the system's clocks or from values moved by
 * hand.
 */
#include "engine/services/clock.h"

#include <chrono>

namespace engine {

DateTime SystemClock::universalNow() const {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  // One second is 1,000,000,000 ns, hence 10,000,000 ticks, counted from 1970 until the epoch
  // constant shifts them to year 1.
  const int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
  return DateTime::fromTicks(kUnixEpochTicks + ticks, DateKind::Utc).value_or(DateTime());
}

TimeSpan SystemClock::steadyTime() const {
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  return TimeSpan::fromTicks(std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100);
}

ManualClock::ManualClock() : now_(*DateTime::fromParts(2026, 1, 1, 0, 0, 0, DateKind::Utc)) {}

void ManualClock::set(DateTime when) { now_ = when.toUniversal(); }

void ManualClock::advance(TimeSpan span) {
  now_ = now_ + span;
  if (span.ticks() > 0) steady_ = steady_ + span;
}

}  // namespace engine
