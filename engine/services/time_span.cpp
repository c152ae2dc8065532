/*
 * Converts fractional seconds to whole ticks, bounding the result before the cast.
 */
#include "engine/services/time_span.h"

#include <cmath>
#include <limits>

namespace engine {

TimeSpan TimeSpan::fromSeconds(double seconds) {
  const double ticks = std::round(seconds * kTicksPerSecond);
  // Out-of-range or NaN amounts saturate instead of overflowing.
  constexpr double limit = static_cast<double>(std::numeric_limits<int64_t>::max());
  if (std::isnan(ticks)) return TimeSpan();
  if (ticks >= limit) return TimeSpan(std::numeric_limits<int64_t>::max());
  // Stops one above the minimum, because negating the minimum itself would overflow int64_t.
  if (ticks <= -limit) return TimeSpan(std::numeric_limits<int64_t>::min() + 1);
  return TimeSpan(static_cast<int64_t>(ticks));
}

}  // namespace engine
