// Audio costs: making every game clip at start, and mixing a device block with many voices.
#include <benchmark/benchmark.h>

#include "engine/audio/mixer.h"
#include "scenes/sounds/crowd_sounds.h"
#include "scenes/sounds/game_sounds.h"
#include "scenes/sounds/music.h"

namespace {

void synthesiseAllGameSounds(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(scenes::sounds::synthesiseGameSounds());
}
BENCHMARK(synthesiseAllGameSounds)->Unit(benchmark::kMillisecond)->UseRealTime();

// The longest single recipes, one thread each: what bounds the parallel synthesis.
void synthesiseMenuMusic(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(scenes::sounds::menuMusic());
}
BENCHMARK(synthesiseMenuMusic)->Unit(benchmark::kMillisecond);

void synthesiseCrowdLoop(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(scenes::sounds::crowdLoop(1));
}
BENCHMARK(synthesiseCrowdLoop)->Unit(benchmark::kMillisecond);

// One device block (1024 frames, 21 ms of sound) with N looping voices at a 24 kHz clip rate
// and a non-unit pitch, as in a match: crowd, music, effects.
void mixDeviceBlock(benchmark::State& state) {
  const auto& sounds = scenes::sounds::gameSounds();
  engine::Mixer mixer(48000);
  for (int i = 0; i < state.range(0); ++i) {
    engine::ChannelId channel = mixer.openChannel({.volume = 0.5f, .pitch = 1.1f});
    mixer.start(channel, {.clip = sounds.crowdLoops[i % 3], .loop = true});
  }
  std::vector<float> out(1024 * engine::Mixer::kOutputChannels);
  for (auto _ : state) {
    mixer.mix(out.data(), 1024);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(mixDeviceBlock)->Arg(4)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace
