/*
 * Settles on one seed from up to three sources, each tried only while no earlier one gave a value,
 * then seeds the world and logs the result. Draws made from the world's random source before this
 * runs are not covered by the logged seed.
 */
#include "engine/app/start_seed.h"

#include <chrono>
#include <random>
#include <string>

#include "engine/base/log.h"
#include "engine/base/whole_number.h"
#include "engine/text/printable.h"
#include "engine/services/settings.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

uint64_t entropySeed() {
  try {
    // Each call gives 32 bits: draws of 1 and 2 make 0x100000002.
    std::random_device device;
    return (uint64_t(device()) << 32) ^ uint64_t(device());
  } catch (const std::exception& error) {
    // Without the system's source the clock still differs from run to run.
    log::warning(std::string("random seed: no entropy source (") + error.what() + "); the clock seeds the draws");
    return uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
  }
}

}  // namespace

uint64_t seedAtStart(World& world, std::optional<uint64_t> commandLine, const Settings& settings) {
  std::optional<uint64_t> seed = commandLine;
  // Tests for presence, not value, so a command line seed of 0 still wins over the setting.
  if (const std::string text = settings.get(setting::kSeed); !seed && !text.empty()) {
    seed = wholeNumber<uint64_t>(text);
    if (!seed)
      log::warning("settings: seed '" + printable(text) +
                   "' is not a whole number from 0 to 18446744073709551615; a fresh seed is drawn");
  }
  if (!seed) seed = entropySeed();
  world.random().seed(*seed);
  log::info("random seed " + std::to_string(*seed) + " (--seed " + std::to_string(*seed) + " replays this run)");
  return *seed;
}

}  // namespace engine
