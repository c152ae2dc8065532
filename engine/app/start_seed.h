#pragma once
// The seed of a run's random draws. The command line's --seed, else the setting "seed", fixes
// it to replay a run; otherwise it comes fresh from the system's entropy, so that every
// player meets draws of their own. The seed used is logged, so any run can be replayed.
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

class Settings;
class World;

// Seeds the world's random source as above and returns the seed used.
uint64_t seedAtStart(World& world, std::optional<uint64_t> commandLine, const Settings& settings);

}  // namespace engine
