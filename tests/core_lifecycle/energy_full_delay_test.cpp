/*
 * Checks, case by case, how many whole seconds remain until energy is full, given the energy, the
 * refill period, the countdown start and the present. The function gets the time as an argument,
 * so no clock or world is needed. An empty result means that no notice is due, which differs from
 * a delay of 0.
 */
#include "core/energy_full_delay.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using engine::DateTime;
using engine::TimeSpan;

const DateTime kNow = *DateTime::fromParts(2026, 5, 10, 18, 0, 0, engine::DateKind::Local);

struct DelayCase {
  const char* what;
  int energy;
  TimeSpan period;
  TimeSpan sinceCountdownStart;  // negative: a start in the future
  std::optional<int64_t> seconds;
};

class EnergyFullDelay : public ::testing::TestWithParam<DelayCase> {};

TEST_P(EnergyFullDelay, IsCountedFromTheMomentOfScheduling) {
  const DelayCase& c = GetParam();
  EXPECT_EQ(energyFullDelaySeconds(c.energy, c.period, kNow - c.sinceCountdownStart, kNow), c.seconds) << c.what;
}

const TimeSpan k30min = TimeSpan::fromParts(0, 30, 0);

// At 12 three points are missing: 7.5 min + 2 x 30 min = 4050 s. At 10, the 65 minutes gone have
// earned two points, leaving 25 min + 2 x 30 min = 5100 s.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnergyFullDelay,
    ::testing::Values(
        DelayCase{"full energy has no notice", 15, k30min, TimeSpan::fromParts(0, 1, 0), std::nullopt},
        DelayCase{"energy above full from rewards", 20, k30min, TimeSpan(), std::nullopt},
        DelayCase{"12 with 7 min 30 s left", 12, k30min, TimeSpan::fromParts(0, 22, 30), 4050},
        DelayCase{"14 with 0.5 s left rounds to even 0", 14, k30min, TimeSpan::fromSeconds(1799.5), 0},
        DelayCase{"14 with 1.5 s left rounds to even 2", 14, k30min, TimeSpan::fromSeconds(1798.5), 2},
        DelayCase{"a shortened period is the one in force", 13, TimeSpan::fromParts(0, 24, 30), TimeSpan(), 2940},
        DelayCase{"time away already earned the last point", 14, k30min, TimeSpan::fromParts(0, 31, 0), std::nullopt},
        DelayCase{"earned points count, the running period is what is left", 10, k30min, TimeSpan::fromParts(1, 5, 0),
                  5100},
        DelayCase{"a countdown start in the future counts as now", 14, k30min, -TimeSpan::fromParts(2, 0, 0), 1800},
        DelayCase{"an empty period has no notice", 3, TimeSpan(), TimeSpan(), std::nullopt}));

}  // namespace
