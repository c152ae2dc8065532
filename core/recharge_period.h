#pragma once
// The time one energy point takes to recharge: 30 minutes less the reductions that the
// luxury shop copied into the owned luxury list (every entry counts, owned or not).
#include <vector>

#include "core/equip_info.h"
#include "engine/services/time_span.h"

inline constexpr engine::TimeSpan kBaseRechargePeriod = engine::TimeSpan::fromParts(0, 30, 0);
// The shortest period: reductions that add up to the whole 30 minutes (a catalogue or a
// stored list out of hand) would leave a period of nothing, in which energy never settles.
inline constexpr engine::TimeSpan kShortestRechargePeriod = engine::TimeSpan::fromParts(0, 1, 0);

// Never below kShortestRechargePeriod (logged when the reductions ask for less).
engine::TimeSpan rechargePeriod(const std::vector<EquipInfo>& lujoComprados);
