#pragma once
// A tiny band for the menu music: drums, bass, a pad of sustained chords and a plucked
// arpeggio, played from one chord per bar and patterns of sixteen steps per bar. The song
// is a seamless loop of its bars.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/synth.h"

namespace assets::sounds {

struct Song {
  std::string name;
  float bpm;
  std::vector<std::vector<int>> chords;  // per bar: three or four MIDI notes, lowest first
  // Sixteen steps per bar; 'x' strikes, anything else rests.
  std::string kick, snare, hat;
  // Bass steps: 'r' the chord's root, 'f' its fifth, 'o' the root an octave up; two octaves down.
  std::string bass;
  // Arpeggio steps: '0' to '3' pick a chord note ('3' on a triad is the root an octave up).
  std::string arpeggio;
  engine::synth::Wave arpeggioWave = engine::synth::Wave::Triangle;
  float arpeggioGain = 0.5f;
  float padGain = 0.25f;
  float bassGain = 0.7f;
  float drumGain = 0.8f;
};

engine::AudioClipPtr playSong(const Song& song);

}  // namespace assets::sounds
