#include "assets/sounds/ui_sounds.h"

#include "engine/audio/synth.h"
#include "assets/sounds/sound_rate.h"

namespace assets::sounds {

using engine::synth::noteHz;
using engine::synth::Sound;

namespace {

// The splash clips keep their brightness after being slowed down four times.
constexpr int kSplashRate = 48000;

// A struck bell-like note: a few partials over the fundamental, the higher dying sooner.
void bell(Sound& s, float hz, float release, float gain, float at) {
  s.ring(hz, {{1, 1, 1}, {2, 0.45f, 0.6f}, {3, 0.25f, 0.4f}, {4.2f, 0.12f, 0.25f}},
         {.attack = 0.002f, .release = release, .curve = 3}, gain, at);
}

void tick(Sound& s, float highPassHz, float release, float gain, uint32_t seed, float at) {
  Sound t(s.sampleRate(), release + 0.01f);
  t.noise({.attack = 0.0003f, .release = release, .curve = 2}, 1, seed).highPass(highPassHz);
  s.mix(t, gain, at);
}

}  // namespace

engine::AudioClipPtr buttonClick() {
  Sound s(kSoundRate, 0.06f);
  s.add({.startHz = 1800, .endHz = 1200, .envelope = {.attack = 0.001f, .release = 0.035f, .curve = 3}, .gain = 0.6f});
  tick(s, 3000, 0.006f, 0.5f, 61, 0);
  return s.normalize(0.7f).clip("button click");
}

engine::AudioClipPtr purchase() {
  // Coins: a bright rattle, then two rising chimes.
  Sound s(kSoundRate, 0.8f);
  tick(s, 4000, 0.03f, 0.5f, 71, 0);
  bell(s, noteHz(83), 0.45f, 0.5f, 0.02f);  // B5
  bell(s, noteHz(88), 0.6f, 0.6f, 0.1f);    // E6
  tick(s, 6000, 0.15f, 0.15f, 72, 0.1f);
  return s.normalize(0.8f).clip("purchase");
}

engine::AudioClipPtr equip() {
  // A quick swish of cloth, a snap as it sits, and a short confirming note.
  Sound s(kSoundRate, 0.45f);
  Sound swish(kSoundRate, 0.2f);
  swish.noise({.attack = 0.12f, .release = 0.06f, .curve = 2}, 1, 81).bandPass(2500, 1);
  s.mix(swish, 0.8f);
  s.add({.startHz = 300, .endHz = 150, .envelope = {.attack = 0.001f, .release = 0.05f, .curve = 3}, .gain = 0.7f},
        0.17f);
  tick(s, 2500, 0.01f, 0.4f, 82, 0.17f);
  bell(s, noteHz(79), 0.2f, 0.3f, 0.2f);  // G5
  return s.normalize(0.75f).clip("equip");
}

engine::AudioClipPtr splashBounce() {
  // A rising pop, slowed into the bounce of a ball.
  Sound s(kSplashRate, 0.16f);
  s.add(
      {.startHz = 1600, .endHz = 3200, .envelope = {.attack = 0.002f, .release = 0.12f, .curve = 2.5f}, .gain = 0.8f});
  tick(s, 5000, 0.004f, 0.3f, 91, 0);
  return s.normalize(0.8f).clip("splash bounce");
}

engine::AudioClipPtr splashChime() {
  Sound s(kSplashRate, 0.7f);
  bell(s, noteHz(100), 0.6f, 0.7f, 0);  // E7, an E5 once slowed down
  return s.normalize(0.8f).clip("splash chime");
}

}  // namespace assets::sounds
