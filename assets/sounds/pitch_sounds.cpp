#include "assets/sounds/pitch_sounds.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "engine/audio/synth.h"
#include "assets/sounds/sound_rate.h"

namespace assets::sounds {

using engine::synth::Envelope;
using engine::synth::Sound;

namespace {

// A ball struck: a falling low thump of the leather, a short bright slap, a dull click.
Sound strike(float thumpHz, float thumpSeconds, float slapHz, float slapGain, uint32_t seed) {
  Sound s(kSoundRate, thumpSeconds + 0.05f);
  s.add({.startHz = thumpHz,
         .endHz = thumpHz * 0.4f,
         .envelope = {.attack = 0.001f, .release = thumpSeconds, .curve = 3},
         .gain = 0.9f});
  Sound slap(kSoundRate, 0.08f);
  slap.noise({.attack = 0.0005f, .release = 0.05f, .curve = 3}, 1, seed).bandPass(slapHz, 1.4f);
  Sound click(kSoundRate, 0.03f);
  click.noise({.attack = 0.0003f, .release = 0.02f, .curve = 2}, 1, seed + 1).lowPass(3500);
  s.mix(slap, slapGain).mix(click, 0.5f);
  return s;
}

int clampVariant(int variant) { return std::clamp(variant, 0, 2); }

// A pea whistle: a high tone trilled by the pea, a touch of its octave and of breath.
// Each blast holds for its time; blasts are a short breath apart.
engine::AudioClipPtr whistle(const char* name, std::initializer_list<float> holds) {
  constexpr float kHz = 2900, kGap = 0.16f, kAttack = 0.02f, kRelease = 0.06f;
  float length = 0;
  for (float h : holds) length += kAttack + h + kRelease + kGap;
  Sound s(kSoundRate, length);
  float at = 0;
  for (float hold : holds) {
    Envelope blast{.attack = kAttack, .hold = hold, .release = kRelease, .curve = 1.5f};
    s.add({.startHz = kHz, .vibratoHz = 38, .vibratoSemitones = 1.1f, .envelope = blast, .gain = 0.8f}, at);
    s.add({.startHz = kHz * 2, .vibratoHz = 38, .vibratoSemitones = 1.1f, .envelope = blast, .gain = 0.12f}, at);
    Sound breath(kSoundRate, blast.seconds());
    breath.noise(blast, 0.5f, 51).bandPass(kHz, 3);
    s.mix(breath, 1, at);
    at += blast.seconds() + kGap;
  }
  return s.normalize(0.8f).clip(name);
}

}  // namespace

engine::AudioClipPtr ballKick(int variant) {
  const int v = clampVariant(variant);
  constexpr float kThump[] = {150, 170, 130};
  constexpr float kLength[] = {0.16f, 0.13f, 0.19f};
  constexpr float kSlap[] = {1200, 1500, 1000};
  return strike(kThump[v], kLength[v], kSlap[v], 0.7f, 11 + v)
      .normalize(0.9f)
      .clip("ball kick " + std::to_string(v + 1));
}

engine::AudioClipPtr passTouch() { return strike(110, 0.09f, 900, 0.35f, 21).normalize(0.6f).clip("pass touch"); }

engine::AudioClipPtr goalkeeperSave() {
  // Gloves on the ball: more slap than thump, and softer than a kick.
  return strike(90, 0.12f, 800, 1.2f, 31).lowPass(4000).normalize(0.8f).clip("goalkeeper save");
}

engine::AudioClipPtr postHit(int variant) {
  const int v = clampVariant(variant);
  constexpr float kBase[] = {480, 530, 610};
  // The ringing partials of a hollow metal bar (its free modes), each dying faster than the last.
  Sound s(kSoundRate, 1.2f);
  s.ring(kBase[v], {{1, 1, 1}, {2.76f, 0.6f, 0.7f}, {5.40f, 0.35f, 0.45f}, {8.93f, 0.2f, 0.25f}},
         {.attack = 0.001f, .release = 1, .curve = 6}, 1);
  Sound impact(kSoundRate, 0.03f);
  impact.noise({.attack = 0.0003f, .release = 0.012f, .curve = 2}, 1, 41 + v).highPass(2000);
  s.mix(impact, 0.8f).mix(strike(120, 0.08f, 1200, 0.3f, 45 + v), 0.6f);
  return s.normalize(0.85f).clip("post " + std::to_string(v + 1));
}

engine::AudioClipPtr kickOffWhistle() { return whistle("kick-off whistle", {0.85f}); }
engine::AudioClipPtr playWhistle() { return whistle("play whistle", {0.28f}); }
engine::AudioClipPtr finalWhistle() { return whistle("final whistle", {0.22f, 0.22f, 0.9f}); }

}  // namespace assets::sounds
