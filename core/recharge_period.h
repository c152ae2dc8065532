#pragma once
// The time one energy point takes to recharge: 30 minutes less the reductions that the
// luxury shop copied into the owned luxury list (every entry counts, owned or not).
#include <vector>

#include "core/equip_info.h"
#include "engine/platform/time_span.h"

inline constexpr engine::TimeSpan kBaseRechargePeriod = engine::TimeSpan::fromParts(0, 30, 0);

engine::TimeSpan rechargePeriod(const std::vector<EquipInfo>& lujoComprados);
