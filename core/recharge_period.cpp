#include "core/recharge_period.h"

#include <cstdint>

engine::TimeSpan rechargePeriod(const std::vector<EquipInfo>& lujoComprados) {
  int64_t minutes = 0, seconds = 0;
  for (const EquipInfo& item : lujoComprados) {
    minutes += item.modTiempoMin;
    seconds += item.modTiempoSec;
  }
  return kBaseRechargePeriod - engine::TimeSpan::fromParts(0, minutes, seconds);
}
