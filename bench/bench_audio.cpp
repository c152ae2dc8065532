// Audio costs: making every game clip at start, and mixing a device block with many voices.
#include <benchmark/benchmark.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "assets/sounds/crowd_sounds.h"
#include "assets/sounds/game_sounds.h"
#include "assets/sounds/music.h"

namespace {

void synthesiseAllGameSounds(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(assets::sounds::synthesiseGameSounds());
}
BENCHMARK(synthesiseAllGameSounds)->Unit(benchmark::kMillisecond)->UseRealTime();

// The longest single recipes, one thread each: what bounds the parallel synthesis.
void synthesiseMenuMusic(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(assets::sounds::menuMusic());
}
BENCHMARK(synthesiseMenuMusic)->Unit(benchmark::kMillisecond);

void synthesiseCrowdLoop(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(assets::sounds::crowdLoop(1));
}
BENCHMARK(synthesiseCrowdLoop)->Unit(benchmark::kMillisecond);

// One device block (1024 frames, 21 ms of sound) with N looping voices at a 24 kHz clip rate
// and a non-unit pitch, as in a match: crowd, music, effects.
void mixDeviceBlock(benchmark::State& state) {
  const auto& sounds = assets::sounds::gameSounds();
  engine::Mixer mixer(48000);
  for (int i = 0; i < state.range(0); ++i) {
    engine::ChannelId channel = mixer.openChannel({.volume = 0.5f, .pitch = 1.1f});
    mixer.start(channel, {.clip = sounds.crowdLoops[i % 3], .loop = true});
  }
  std::vector<float> out(size_t{1024} * engine::Mixer::kOutputChannels);
  for (auto _ : state) {
    mixer.mix(out.data(), 1024);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(mixDeviceBlock)->Arg(4)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);

// What sound adds to a headless frame (1/60 s) of a world whose sources all loop.
void headlessFrame(benchmark::State& state) {
  const auto& sounds = assets::sounds::gameSounds();
  engine::World world;
  for (int i = 0; i < state.range(0); ++i) {
    auto& source = engine::GameObject::create("Source").addComponent<engine::AudioSource>();
    source.setClip(sounds.crowdLoops[i % 3]);
    source.setLoop(true);
    source.play();
  }
  for (auto _ : state) world.step(1.0f / 60);
}
BENCHMARK(headlessFrame)->Arg(0)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace
