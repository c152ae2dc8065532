/*
 * Sums every item's reduction, takes it from the base period and applies a floor.
 */
#include "core/recharge_period.h"

#include <cstdint>

#include "engine/base/log.h"

engine::TimeSpan rechargePeriod(const std::vector<EquipInfo>& lujoComprados) {
  int64_t minutes = 0, seconds = 0;
  for (const EquipInfo& item : lujoComprados) {
    minutes += item.modTiempoMin;
    seconds += item.modTiempoSec;
  }
  // Two items of 2 minutes 30 seconds sum to 4 minutes 60 seconds, leaving 25 minutes.
  const engine::TimeSpan period = kBaseRechargePeriod - engine::TimeSpan::fromParts(0, minutes, seconds);
  if (period >= kShortestRechargePeriod) return period;
  engine::log::warning("the luxury items shorten the energy recharge to less than a minute; it stays at a minute");
  return kShortestRechargePeriod;
}
