#include "assets/sounds/crowd_sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/audio/synth.h"
#include "assets/sounds/sound_rate.h"

namespace assets::sounds {

using engine::synth::Dice;
using engine::synth::Envelope;
using engine::synth::Sound;
using engine::synth::Wave;

namespace {

constexpr float kLoopSeconds = 6;

// How a division's crowd sounds.
struct Crowd {
  float murmur;  // level of the many-voices bed
  float rumble;  // level of its low end
  float swell;   // depth of its slow rises and falls
  int shouts;    // single voices per loop
  int claps;     // single claps per loop
  float peak;    // final level
};

const Crowd& crowdOf(int division) {
  static const Crowd kCrowds[] = {
      {1.0f, 0.7f, 0.25f, 10, 0, 0.8f},    // first: a full stadium
      {0.8f, 0.45f, 0.35f, 8, 6, 0.7f},    // second
      {0.55f, 0.25f, 0.45f, 7, 14, 0.6f},  // third: a small ground
  };
  return kCrowds[std::clamp(division, 1, 3) - 1];
}

// Full level from the first sample to the last, and no further: a loop would wrap the rest.
Envelope sustained(float seconds) { return {.attack = 0.0001f, .hold = seconds - 0.0002f, .release = 0.0001f}; }

// Many voices at once: noise in the bands where speech carries its energy, each band
// rising and falling at the pace of syllables on its own. The flutter is made of whole
// cycles over `cycleSeconds`, so a loop of that length joins without a jump.
Sound murmur(float seconds, bool loop, float cycleSeconds, uint32_t seed) {
  Sound bed(kSoundRate, seconds, loop);
  Dice dice(seed);
  struct Band {
    float hz, q, gain;
  };
  for (Band b : {Band{300, 1.2f, 0.8f}, Band{500, 1.4f, 1.0f}, Band{800, 1.4f, 0.9f}, Band{1200, 1.5f, 0.7f},
                 Band{1800, 1.6f, 0.45f}, Band{2600, 1.8f, 0.3f}}) {
    Sound band(kSoundRate, seconds, loop);
    band.noise(sustained(seconds), 1, seed++).bandPass(b.hz, b.q);
    const float w1 = 2 * std::numbers::pi_v<float> * std::round(dice.range(10, 40)) / cycleSeconds;
    const float w2 = 2 * std::numbers::pi_v<float> * std::round(dice.range(10, 40)) / cycleSeconds;
    const float p1 = dice.range(0, 6.3f), p2 = dice.range(0, 6.3f);
    band.shape([&](float t) { return 1 + 0.35f * std::sin(w1 * t + p1) + 0.25f * std::sin(w2 * t + p2); });
    bed.mix(band, b.gain);
  }
  // Band-passed white noise keeps a hiss far above the bands; a crowd heard from the pitch has none.
  return bed.lowPass(2800);
}

Sound rumble(float seconds, bool loop, uint32_t seed) {
  Sound low(kSoundRate, seconds, loop);
  low.noise(sustained(seconds), 1, seed).lowPass(220).lowPass(220);
  return low;
}

// One voice calling out: a buzzing tone through a vowel's resonance, gliding as voices do.
Sound shout(Dice& dice, float rising) {
  const float seconds = dice.range(0.25f, 0.7f);
  const float hz = dice.range(150, 320);
  Sound voice(kSoundRate, seconds);
  voice.add({.wave = Wave::Saw,
             .startHz = hz,
             .endHz = hz * (1 + rising * dice.range(0.1f, 0.4f)),
             .vibratoHz = 5.5f,
             .vibratoSemitones = 0.3f,
             .envelope = {.attack = 0.05f, .hold = seconds * 0.4f, .release = seconds * 0.5f, .curve = 2},
             .gain = 1});
  return voice.bandPass(dice.range(700, 1100), 2.5f).lowPass(3000);
}

Sound clap(uint32_t seed) {
  Sound c(kSoundRate, 0.05f);
  c.noise({.attack = 0.0005f, .release = 0.03f, .curve = 3}, 1, seed).bandPass(1500, 0.9f).lowPass(5000);
  return c;
}

}  // namespace

engine::AudioClipPtr crowdLoop(int division) {
  const Crowd& crowd = crowdOf(division);
  const uint32_t seed = 100 * static_cast<uint32_t>(std::clamp(division, 1, 3));
  Sound s(kSoundRate, kLoopSeconds, true);
  s.mix(murmur(kLoopSeconds, true, kLoopSeconds, seed), crowd.murmur)
      .mix(rumble(kLoopSeconds, true, seed + 10), crowd.rumble);
  // Rises and falls made of whole cycles per loop, so the seam does not jump.
  Dice dice(seed + 20);
  const float phases[] = {dice.range(0, 6.3f), dice.range(0, 6.3f), dice.range(0, 6.3f)};
  const float depth = crowd.swell;
  s.shape([&](float t) {
    const float x = 2 * std::numbers::pi_v<float> * t / kLoopSeconds;
    return 1 + depth * (0.5f * std::sin(x + phases[0]) + 0.3f * std::sin(2 * x + phases[1]) +
                        0.2f * std::sin(3 * x + phases[2]));
  });
  s.normalize(1);
  // Single voices and claps stand out more the smaller the crowd (the loop wraps their tails).
  for (int i = 0; i < crowd.shouts; ++i) s.mix(shout(dice, dice.range(-1, 1)), 0.6f, dice.range(0, kLoopSeconds));
  for (int i = 0; i < crowd.claps; ++i) s.mix(clap(seed + 30 + i), 0.5f, dice.range(0, kLoopSeconds));
  return s.normalize(crowd.peak).clip("crowd " + std::to_string(std::clamp(division, 1, 3)));
}

engine::AudioClipPtr goalCheer(int division) {
  const Crowd& crowd = crowdOf(division);
  const int d = std::clamp(division, 1, 3);
  const uint32_t seed = 1000 * static_cast<uint32_t>(d);
  // A roar that bursts out, holds, and dies away into applause.
  const float seconds = 5.0f - 0.5f * d;
  const Envelope roar{.attack = 0.3f, .hold = seconds * 0.35f, .release = seconds * 0.55f, .curve = 1.6f};
  Sound s(kSoundRate, seconds);
  s.mix(murmur(seconds, false, seconds, seed), crowd.murmur)
      .mix(rumble(seconds, false, seed + 10), crowd.rumble * 1.5f);
  s.shape([&](float t) { return roar.at(t); });
  s.normalize(1);
  Dice dice(seed + 20);
  const int voices = 3 * crowd.shouts;
  for (int i = 0; i < voices; ++i) s.mix(shout(dice, 1), 0.4f, dice.range(0.05f, seconds * 0.4f));
  const int claps = 40 + 4 * crowd.claps;
  for (int i = 0; i < claps; ++i) s.mix(clap(seed + 30 + i), 0.35f, dice.range(seconds * 0.3f, seconds - 0.1f));
  return s.normalize(crowd.peak + 0.1f).clip("goal cheer " + std::to_string(d));
}

}  // namespace assets::sounds
