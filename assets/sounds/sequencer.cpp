#include "assets/sounds/sequencer.h"

#include <future>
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

char stepOf(const std::string& pattern, int step) {
  return step < static_cast<int>(pattern.size()) ? pattern[step] : '.';
}

int chordNote(const std::vector<int>& chord, int index) {
  if (index < static_cast<int>(chord.size())) return chord[index];
  return chord.front() + 12;
}

struct Timing {
  float step, bar, length;
  int bars;
};

Timing timingOf(const Song& song) {
  const float step = 60.0f / song.bpm / 4;
  const int bars = static_cast<int>(song.chords.size());
  return {.step = step, .bar = step * kSteps, .length = step * kSteps * static_cast<float>(bars), .bars = bars};
}

// Calls `play(bar, step, index, at)` for every step of the song in order; `index` counts
// the steps from the song's start.
template <class F>
void forEachStep(const Timing& t, F&& play) {
  for (int b = 0; b < t.bars; ++b)
    for (int s = 0; s < kSteps; ++s)
      play(b, s, b * kSteps + s, t.bar * static_cast<float>(b) + t.step * static_cast<float>(s));
}

// Snares and hats draw their noise seeds from one count, a snare before a hat on the same
// step: the first seed each step's strikes take.
std::vector<uint32_t> noiseSeeds(const Song& song, const Timing& t) {
  std::vector<uint32_t> seeds;
  uint32_t seed = 1;
  forEachStep(t, [&](int, int s, int, float) {
    seeds.push_back(seed);
    seed += strikes(song.snare, s) + strikes(song.hat, s);
  });
  return seeds;
}

Sound drumStem(const Song& song, const Timing& t) {
  Sound drums(kSoundRate, t.length, true);
  forEachStep(t, [&](int, int s, int, float at) {
    if (strikes(song.kick, s))
      drums.add({.startHz = 130, .endHz = 45, .envelope = {.attack = 0.001f, .release = 0.18f, .curve = 3}, .gain = 1},
                at);
    if (strikes(song.snare, s))
      drums.add(
          {.startHz = 190, .endHz = 160, .envelope = {.attack = 0.001f, .release = 0.07f, .curve = 3}, .gain = 0.4f},
          at);
  });
  return drums;
}

Sound snareStem(const Song& song, const Timing& t, const std::vector<uint32_t>& seeds) {
  Sound snares(kSoundRate, t.length, true);
  forEachStep(t, [&](int, int s, int i, float at) {
    if (strikes(song.snare, s)) snares.noise({.attack = 0.001f, .release = 0.13f, .curve = 3}, 1, seeds[i], at);
  });
  snares.bandPass(1800, 0.8f);
  return snares;
}

Sound hatStem(const Song& song, const Timing& t, const std::vector<uint32_t>& seeds) {
  Sound hats(kSoundRate, t.length, true);
  forEachStep(t, [&](int, int s, int i, float at) {
    if (strikes(song.hat, s))
      hats.noise({.attack = 0.0005f, .release = 0.035f, .curve = 3}, 1, seeds[i] + strikes(song.snare, s), at);
  });
  hats.highPass(7000);
  return hats;
}

Sound bassStem(const Song& song, const Timing& t) {
  Sound bass(kSoundRate, t.length, true);
  forEachStep(t, [&](int b, int s, int, float at) {
    const char bassStep = stepOf(song.bass, s);
    const int root = song.chords[b].front() - 24;
    const int note = bassStep == 'r' ? root : bassStep == 'f' ? root + 7 : bassStep == 'o' ? root + 12 : -1;
    if (note >= 0)
      bass.add({.wave = Wave::Saw,
                .startHz = noteHz(note),
                .envelope = {.attack = 0.005f, .hold = t.step * 1.2f, .release = t.step, .curve = 2},
                .gain = 1},
               at);
  });
  bass.lowPass(500, 1.2f);
  return bass;
}

Sound padStem(const Song& song, const Timing& t) {
  Sound pad(kSoundRate, t.length, true);
  const Envelope swell{.attack = 0.25f, .hold = t.bar - 0.45f, .release = 0.5f, .curve = 2};
  std::map<std::vector<int>, Sound> padChords;
  for (int b = 0; b < t.bars; ++b) {
    const std::vector<int>& chord = song.chords[b];
    // The pad swells into each chord and hands over to the next; a second, slightly sharp
    // voice thickens it. Songs repeat their chords, so each is made once.
    auto [cached, fresh] = padChords.try_emplace(chord, kSoundRate, swell.seconds());
    if (fresh)
      for (int note : chord)
        for (float detune : {1.0f, 1.006f})
          cached->second.add({.wave = Wave::Saw, .startHz = noteHz(note) * detune, .envelope = swell, .gain = 0.5f});
    pad.mix(cached->second, 1, t.bar * static_cast<float>(b));
  }
  pad.lowPass(1400);
  return pad;
}

Sound arpeggioStem(const Song& song, const Timing& t) {
  Sound arpeggio(kSoundRate, t.length, true);
  forEachStep(t, [&](int b, int s, int, float at) {
    const char arpStep = stepOf(song.arpeggio, s);
    if (arpStep >= '0' && arpStep <= '3')
      arpeggio.add({.wave = song.arpeggioWave,
                    .startHz = noteHz(chordNote(song.chords[b], arpStep - '0') + 12),
                    .envelope = {.attack = 0.003f, .release = t.step * 2.5f, .curve = 3},
                    .gain = 1},
                   at);
  });
  arpeggio.lowPass(4500);
  return arpeggio;
}

}  // namespace

engine::AudioClipPtr playSong(const Song& song) {
  const Timing t = timingOf(song);
  const std::vector<uint32_t> seeds = noiseSeeds(song, t);
  // The stems share nothing until the mix, so each renders on its own thread: the song then
  // takes as long as its longest stem.
  auto render = [](auto stem) { return std::async(std::launch::async, stem); };
  auto drums = render([&] { return drumStem(song, t); });
  auto snares = render([&] { return snareStem(song, t, seeds); });
  auto hats = render([&] { return hatStem(song, t, seeds); });
  auto bass = render([&] { return bassStem(song, t); });
  auto pad = render([&] { return padStem(song, t); });
  auto arpeggio = render([&] { return arpeggioStem(song, t); });
  Sound mixdown(kSoundRate, t.length, true);
  mixdown.mix(drums.get(), song.drumGain)
      .mix(snares.get(), song.drumGain * 0.8f)
      .mix(hats.get(), song.drumGain * 0.3f)
      .mix(bass.get(), song.bassGain * 0.6f)
      .mix(pad.get(), song.padGain * 0.5f)
      .mix(arpeggio.get(), song.arpeggioGain * 0.5f);
  // The drums' peaks are rounded off so the band is not quiet beside them; music still sits
  // under the effects.
  return mixdown.saturate(2.5f).normalize(0.7f).clip(song.name);
}

}  // namespace assets::sounds
