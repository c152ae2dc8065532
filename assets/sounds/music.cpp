/*
 * Describes three looping songs as data and leaves the rendering to playSong(). Each chord fills
 * one bar of 16 steps, one pattern character per step, so the eight chords make eight bars. A
 * chord's first note also steers the bass, which plays it two octaves down, so reordering the
 * notes changes the bass line.
 */
#include "assets/sounds/music.h"

#include "assets/sounds/sequencer.h"

namespace assets::sounds {

using engine::synth::Wave;

engine::AudioClipPtr menuMusic() {
  // Bright and driving: I-vi-IV-V in C, four on the floor.
  const std::vector<int> c{60, 64, 67}, am{57, 60, 64}, f{53, 57, 60}, g{55, 59, 62}, g7{55, 59, 62, 65};
  // The triads have no fourth note, so arpeggio step 3 repeats the first an octave up: 60 becomes
  // 72, while g7 gives its own 65.
  return playSong({.name = "menu music",
                   .bpm = 112,
                   .chords = {c, am, f, g, c, am, f, g7},
                   .kick = "x...x...x...x...",
                   .snare = "....x.......x...",
                   .hat = "..x...x...x...x.",
                   .bass = "r..r..r.f..f.o..",
                   .arpeggio = "0.1.2.3.2.1.0.1.",
                   .arpeggioWave = Wave::Square,
                   .arpeggioGain = 0.35f});
}

engine::AudioClipPtr preMatchMusic() {
  // Tense and anthemic before kick-off: A minor, a stadium stomp, a turn to E at the end.
  const std::vector<int> am{57, 60, 64}, f{53, 57, 60}, c{55, 60, 64}, g{55, 59, 62}, e{56, 59, 64};
  // At 96 beats a minute a bar lasts 2.5 seconds and the loop 20. The closing E leads back into
  // the A minor at the start.
  return playSong({.name = "pre-match music",
                   .bpm = 96,
                   .chords = {am, f, c, g, am, f, g, e},
                   .kick = "x.x.....x.x.....",
                   .snare = "....x.......x...",
                   .hat = "x.x.x.x.x.x.x.x.",
                   .bass = "r.......r...f...",
                   .arpeggio = "0...1...2...1...",
                   .arpeggioWave = Wave::Saw,
                   .arpeggioGain = 0.4f,
                   .padGain = 0.35f});
}

engine::AudioClipPtr shopMusic() {
  // Relaxed window-shopping: sevenths stepping down from F, light drums.
  const std::vector<int> fmaj7{53, 57, 60, 64}, em7{52, 55, 59, 62}, dm7{50, 53, 57, 60}, cmaj7{48, 52, 55, 59};
  // Four-note chords let arpeggio step 3 reach the seventh, 64 in fmaj7.
  return playSong({.name = "shop music",
                   .bpm = 100,
                   .chords = {fmaj7, em7, dm7, cmaj7, fmaj7, em7, dm7, cmaj7},
                   .kick = "x......x..x.....",
                   .snare = "....x.......x...",
                   .hat = "x.xxx.xxx.xxx.x.",
                   .bass = "r...r.f.r...o...",
                   .arpeggio = "0..2..1..3..2...",
                   .arpeggioWave = Wave::Sine,
                   .arpeggioGain = 0.6f,
                   .drumGain = 0.55f});
}

}  // namespace assets::sounds
