/*
 * Turns energy, recharge period and countdown start into a delay, kept in whole ticks until the
 * final division to seconds.
 */
#include "core/energy_full_delay.h"

#include <algorithm>
#include <cmath>

std::optional<int64_t> energyFullDelaySeconds(int energy, engine::TimeSpan period, engine::DateTime countdownStart,
                                              engine::DateTime now) {
  if (energy >= kEnergyMaximum || period.ticks() <= 0) return std::nullopt;
  const int64_t elapsed = std::max<int64_t>(0, (now - countdownStart).ticks());
  const int64_t earned = elapsed / period.ticks();
  if (energy + earned >= kEnergyMaximum) return std::nullopt;
  // The running period brings one point itself, hence the - 1. With energy 12, 10-minute periods
  // and 25 minutes elapsed, 2 points are earned, pointsToGo is 0 and 5 minutes remain.
  const int64_t pointsToGo = kEnergyMaximum - 1 - (energy + earned);
  const int64_t leftTicks = period.ticks() - elapsed % period.ticks() + pointsToGo * period.ticks();
  const double seconds = static_cast<double>(leftTicks) / engine::kTicksPerSecond;
  // The default rounding mode takes halves to the even neighbour.
  return static_cast<int64_t>(std::nearbyint(seconds));
}
