#pragma once
// When the energy-full notice is due. The countdown of the top bar runs on while the game is
// away, so the delay is worked out as of the moment of scheduling: points that the elapsed
// time has already earned count, and the time left is that of the running period.
#include <cstdint>
#include <optional>

#include "engine/services/date_time.h"
#include "engine/services/time_span.h"

inline constexpr int kEnergyMaximum = 15;

// Whole seconds (halves to the even neighbour) until energy reaches its maximum, or nothing
// when it is already there. `countdownStart` is the record's `tiempoCuentaAtras`; a start in
// the future (clock set back) counts as now. A period of 0 or less has no notice.
std::optional<int64_t> energyFullDelaySeconds(int energy, engine::TimeSpan period, engine::DateTime countdownStart,
                                              engine::DateTime now);
