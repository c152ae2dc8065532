#pragma once
// A small synthesiser for sounds made in code: oscillators, noise, envelopes and filters
// written into a mono buffer, which then becomes a clip. A looping buffer wraps whatever
// runs past its end to its start, and its filters start in the state the loop ends in, so
// the seam does not click.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine::synth {

enum class Wave { Sine, Triangle, Square, Saw };

// A linear attack to full level, a hold, then a release that falls to silence.
struct Envelope {
  float attack = 0.005f;
  float hold = 0;
  float release = 0.2f;
  float curve = 4;  // how fast the release falls away: 1 is linear, larger is more percussive

  float seconds() const { return attack + hold + release; }
  float at(float t) const;  // level in [0, 1] at t seconds
};

struct Tone {
  Wave wave = Wave::Sine;
  float startHz = 440;
  float endHz = 0;  // the pitch glides (evenly in octaves) to it; 0 keeps startHz
  float vibratoHz = 0;
  float vibratoSemitones = 0;
  Envelope envelope;
  float gain = 0.5f;
};

// One partial of a ringing note: its frequency, level and release as shares of the note's.
struct Partial {
  float ratio, gain, release;
};

float noteHz(int midiNote);  // 69 is A4 at 440 Hz

// A small seeded random source for sounds, apart from the game's own generator so that
// making sounds never shifts the game's draws.
class Dice {
 public:
  explicit Dice(uint32_t seed) : state_(seed ? seed : 1) {}
  float bipolar();  // [-1, 1]
  float range(float low, float high);

 private:
  uint32_t state_;
};

class Sound {
 public:
  Sound(int sampleRate, float seconds, bool loop = false);

  int sampleRate() const { return sampleRate_; }
  bool loops() const { return loop_; }
  float seconds() const { return static_cast<float>(samples_.size()) / sampleRate_; }
  const std::vector<float>& samples() const { return samples_; }

  // Adds a tone or white noise (of the given seed) that starts `at` seconds in.
  Sound& add(const Tone& tone, float at = 0);
  Sound& noise(const Envelope& envelope, float gain, uint32_t seed, float at = 0);
  // A struck note that rings in sine partials over `hz` (bells, metal), shaped by `envelope`.
  Sound& ring(float hz, std::initializer_list<Partial> partials, const Envelope& envelope, float gain, float at = 0);
  // Adds another sound of the same rate.
  Sound& mix(const Sound& other, float gain = 1, float at = 0);

  // Second-order filters; `q` 0.707 is the flattest.
  Sound& lowPass(float hz, float q = 0.707f);
  Sound& highPass(float hz, float q = 0.707f);
  Sound& bandPass(float hz, float q);

  // Multiplies every sample by `level(seconds)`, a slow curve (read every 32nd sample).
  Sound& shape(const std::function<float(float)>& level);
  Sound& gain(float factor);
  // Rounds off peaks (a soft clipper, tanh): louder without harsh clipping. `drive` above 1
  // squeezes harder; a sample at the old peak stays at it.
  Sound& saturate(float drive);
  // Scales so the loudest sample is `peak`; silence stays silence.
  Sound& normalize(float peak);

  AudioClipPtr clip(std::string name) const;

 private:
  struct Biquad {
    float b0, b1, b2, a1, a2;
  };
  Sound& filter(const Biquad& f);
  // Adds value(i) for i from 0 to count - 1 at sample first + i (wrapping in a loop).
  template <class F>
  void addRun(int64_t first, int64_t count, F&& value);
  int64_t startOf(float seconds) const;
  int64_t countOf(const Envelope& e) const;

  int sampleRate_;
  bool loop_;
  std::vector<float> samples_;
};

}  // namespace engine::synth
