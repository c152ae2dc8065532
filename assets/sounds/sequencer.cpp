#include "assets/sounds/sequencer.h"

#include <map>

#include "assets/sounds/sound_rate.h"

namespace assets::sounds {

using engine::synth::Envelope;
using engine::synth::noteHz;
using engine::synth::Sound;
using engine::synth::Wave;

namespace {

constexpr int kSteps = 16;

bool strikes(const std::string& pattern, int step) {
  return step < static_cast<int>(pattern.size()) && pattern[step] == 'x';
}

int chordNote(const std::vector<int>& chord, int index) {
  if (index < static_cast<int>(chord.size())) return chord[index];
  return chord.front() + 12;
}

}  // namespace

engine::AudioClipPtr playSong(const Song& song) {
  const float step = 60.0f / song.bpm / 4;
  const float bar = step * kSteps;
  const int bars = static_cast<int>(song.chords.size());
  const float length = bar * static_cast<float>(bars);
  Sound drums(kSoundRate, length, true), snares(kSoundRate, length, true), hats(kSoundRate, length, true);
  Sound bass(kSoundRate, length, true), pad(kSoundRate, length, true), arpeggio(kSoundRate, length, true);
  const Envelope swell{.attack = 0.25f, .hold = bar - 0.45f, .release = 0.5f, .curve = 2};
  std::map<std::vector<int>, Sound> padChords;
  uint32_t seed = 1;
  for (int b = 0; b < bars; ++b) {
    const std::vector<int>& chord = song.chords[b];
    const float barStart = bar * static_cast<float>(b);
    // The pad swells into each chord and hands over to the next; a second, slightly sharp
    // voice thickens it. Songs repeat their chords, so each is made once.
    auto [cached, fresh] = padChords.try_emplace(chord, kSoundRate, swell.seconds());
    if (fresh)
      for (int note : chord)
        for (float detune : {1.0f, 1.006f})
          cached->second.add({.wave = Wave::Saw, .startHz = noteHz(note) * detune, .envelope = swell, .gain = 0.5f});
    pad.mix(cached->second, 1, barStart);
    for (int s = 0; s < kSteps; ++s) {
      const float at = barStart + step * static_cast<float>(s);
      if (strikes(song.kick, s))
        drums.add(
            {.startHz = 130, .endHz = 45, .envelope = {.attack = 0.001f, .release = 0.18f, .curve = 3}, .gain = 1}, at);
      if (strikes(song.snare, s)) {
        snares.noise({.attack = 0.001f, .release = 0.13f, .curve = 3}, 1, seed++, at);
        drums.add(
            {.startHz = 190, .endHz = 160, .envelope = {.attack = 0.001f, .release = 0.07f, .curve = 3}, .gain = 0.4f},
            at);
      }
      if (strikes(song.hat, s)) hats.noise({.attack = 0.0005f, .release = 0.035f, .curve = 3}, 1, seed++, at);
      const char bassStep = s < static_cast<int>(song.bass.size()) ? song.bass[s] : '.';
      const int root = chord.front() - 24;
      const int bassNote = bassStep == 'r' ? root : bassStep == 'f' ? root + 7 : bassStep == 'o' ? root + 12 : -1;
      if (bassNote >= 0)
        bass.add({.wave = Wave::Saw,
                  .startHz = noteHz(bassNote),
                  .envelope = {.attack = 0.005f, .hold = step * 1.2f, .release = step, .curve = 2},
                  .gain = 1},
                 at);
      const char arpStep = s < static_cast<int>(song.arpeggio.size()) ? song.arpeggio[s] : '.';
      if (arpStep >= '0' && arpStep <= '3')
        arpeggio.add({.wave = song.arpeggioWave,
                      .startHz = noteHz(chordNote(chord, arpStep - '0') + 12),
                      .envelope = {.attack = 0.003f, .release = step * 2.5f, .curve = 3},
                      .gain = 1},
                     at);
    }
  }
  snares.bandPass(1800, 0.8f);
  hats.highPass(7000);
  bass.lowPass(500, 1.2f);
  pad.lowPass(1400);
  arpeggio.lowPass(4500);
  Sound mixdown(kSoundRate, length, true);
  mixdown.mix(drums, song.drumGain)
      .mix(snares, song.drumGain * 0.8f)
      .mix(hats, song.drumGain * 0.3f)
      .mix(bass, song.bassGain * 0.6f)
      .mix(pad, song.padGain * 0.5f)
      .mix(arpeggio, song.arpeggioGain * 0.5f);
  // The drums' peaks are rounded off so the band is not quiet beside them; music still sits
  // under the effects.
  return mixdown.saturate(2.5f).normalize(0.7f).clip(song.name);
}

}  // namespace assets::sounds
