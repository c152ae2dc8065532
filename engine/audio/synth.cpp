/*
 * Builds sounds in a mono buffer of fixed length. Tones, noise and other sounds are summed into it
 * through `addRun`, which handles wrapping and clipping at the ends, while filters, `shape`,
 * `gain`, `saturate` and `normalize` rewrite the whole buffer in place. The order of calls
 * therefore matters: a tone added after a filter is not filtered. `clip` finally passes the
 * samples on as an `AudioClip`.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <type_traits>

namespace engine::synth {

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// A sine table with linear interpolation: sounds are made at start, where thousands of
// overlapping notes would otherwise cost a library sine each per sample.
constexpr int kTableSize = 4096;
// The extra last entry lets `sine` read `t[1]` from index 4095.
const std::vector<float>& sineTable() {
  static const std::vector<float> table = [] {
    std::vector<float> t(kTableSize + 1);
    for (int i = 0; i <= kTableSize; ++i) t[i] = std::sin(kTwoPi * static_cast<float>(i) / kTableSize);
    return t;
  }();
  return table;
}

// `p` must lie in [0, 1), or the read leaves the table. A quarter cycle gives x = 1024, the
// table's peak.
float sine(float p) {
  const float x = p * kTableSize;
  const int i = static_cast<int>(x);
  const float* t = sineTable().data() + i;
  return t[0] + (t[1] - t[0]) * (x - static_cast<float>(i));
}

// One cycle of the wave at phase p in [0, 1); chosen at compile time, outside the loops.
template <Wave W>
float waveAt(float p) {
  // The waves start at different points: sine at 0, triangle and square at 1, saw at -1.
  if constexpr (W == Wave::Sine)
    return sine(p);
  else if constexpr (W == Wave::Triangle)
    return 4 * std::abs(p - 0.5f) - 1;
  else if constexpr (W == Wave::Square)
    return p < 0.5f ? 1.0f : -1.0f;
  else
    return 2 * p - 1;
}

// Turns the run-time wave into a type, so the caller's lambda is compiled once per wave and can
// pass `wave()` as a template argument.
template <class F>
void withWave(Wave wave, F&& f) {
  switch (wave) {
    case Wave::Sine: return f(std::integral_constant<Wave, Wave::Sine>{});
    case Wave::Triangle: return f(std::integral_constant<Wave, Wave::Triangle>{});
    case Wave::Square: return f(std::integral_constant<Wave, Wave::Square>{});
    case Wave::Saw: return f(std::integral_constant<Wave, Wave::Saw>{});
  }
}

// Envelopes and level curves are exact at every 32nd sample and linear between, for the
// same reason: they change slowly next to the waves they shape.
constexpr int kCurveStep = 32;

// An envelope read sample by sample.
class EnvelopeTrack {
 public:
  // Keeps a reference, so the envelope must outlive the track.
  EnvelopeTrack(const Envelope& e, int sampleRate) : e_(e), dt_(1.0f / sampleRate) {}
  float next() {
    // The mask needs `kStep` to be a power of two. Corners between steps are slightly cut: at
    // 48000 Hz a 5 ms attack peaks at sample 240, between steps 224 and 256, and reads about 0.96
    // there.
    if ((i_ & (kStep - 1)) == 0) {
      level_ = e_.at(static_cast<float>(i_) * dt_);
      slope_ = (e_.at(static_cast<float>(i_ + kStep) * dt_) - level_) / kStep;
    }
    ++i_;
    const float out = level_;
    level_ += slope_;
    return out;
  }

 private:
  static constexpr int64_t kStep = kCurveStep;
  const Envelope& e_;
  float dt_;
  int64_t i_ = 0;
  float level_ = 0, slope_ = 0;
};

}  // namespace

float Envelope::at(float t) const {
  // This test also guards the divisions below: with a zero attack or release, its branch is not
  // reached.
  if (t < 0 || t >= seconds()) return 0;
  if (t < attack) return t / attack;
  if (t < attack + hold) return 1;
  float x = (t - attack - hold) / release;  // 0 to 1 through the release
  // Halfway through the release, curve 1 gives 0.5 and curve 4 gives 0.0625.
  return std::pow(1 - x, curve);
}

// Twelve notes double the frequency: 81 gives 880 Hz.
float noteHz(int midiNote) { return 440.0f * std::exp2((midiNote - 69) / 12.0f); }

// A xorshift step, which would stay at zero forever from a zero state; the constructor therefore
// replaces seed 0. Dividing by 2^31 maps the state to 0..2 before the shift down.
float Dice::bipolar() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

float Dice::range(float low, float high) { return low + (high - low) * (bipolar() + 1) / 2; }

Sound::Sound(int sampleRate, float seconds, bool loop)
    : sampleRate_(sampleRate), loop_(loop), samples_(static_cast<size_t>(std::max(0.0f, seconds) * sampleRate)) {}

template <class F>
void Sound::addRun(int64_t first, int64_t count, F&& value) {
  const auto size = static_cast<int64_t>(samples_.size());
  // Also keeps the modulo below from dividing by zero.
  if (size == 0) return;
  if (loop_) {
    // `%` keeps the sign in C++, hence the second step: first = -3 in a buffer of 10 gives 7.
    int64_t at = ((first % size) + size) % size;
    for (int64_t i = 0; i < count; ++i) {
      samples_[static_cast<size_t>(at)] += value(i);
      if (++at == size) at = 0;
    }
    return;
  }
  for (int64_t i = 0; i < count; ++i) {
    const float v = value(i);  // every step runs, so oscillators keep their phase
    if (const int64_t at = first + i; at >= 0 && at < size) samples_[static_cast<size_t>(at)] += v;
  }
}

Sound& Sound::add(const Tone& tone, float at) {
  // `startHz` must be above 0, as the glide divides by it. From 440 to 880 Hz over one second, the
  // pitch passes about 622 Hz halfway.
  const float endHz = tone.endHz > 0 ? tone.endHz : tone.startHz;
  const float dt = 1.0f / sampleRate_;
  // An even glide in octaves is a constant factor per sample.
  const float glide = std::pow(endHz / tone.startHz, dt / tone.envelope.seconds());
  EnvelopeTrack envelope(tone.envelope, sampleRate_);
  float hz = tone.startHz, phase = 0, vibratoPhase = 0;
  withWave(tone.wave, [&](auto wave) {
    addRun(startOf(at), countOf(tone.envelope), [&](int64_t) {
      const float value = waveAt<wave()>(phase) * envelope.next() * tone.gain;
      float now = hz;
      // Vibrato bends `now`, not `hz`, so the glide underneath is undisturbed. One semitone swings
      // the factor between about 0.944 and 1.059.
      if (tone.vibratoSemitones != 0) {
        now *= std::exp2(tone.vibratoSemitones / 12 * sine(vibratoPhase));
        vibratoPhase += tone.vibratoHz * dt;
        if (vibratoPhase >= 1) vibratoPhase -= 1;
      }
      // Phase is accumulated rather than computed from time, so a changing pitch causes no jump.
      // One subtraction suffices while `now` is below the sample rate.
      phase += now * dt;
      if (phase >= 1) phase -= 1;
      hz *= glide;
      return value;
    });
  });
  return *this;
}

Sound& Sound::noise(const Envelope& envelope, float gain, uint32_t seed, float at) {
  Dice dice(seed);
  EnvelopeTrack track(envelope, sampleRate_);
  addRun(startOf(at), countOf(envelope), [&](int64_t) { return dice.bipolar() * track.next() * gain; });
  return *this;
}

Sound& Sound::ring(float hz, std::initializer_list<Partial> partials, const Envelope& envelope, float gain, float at) {
  for (const Partial& p : partials) {
    // Copied for each partial so that release shares do not multiply up; attack and hold stay
    // common to the whole note.
    Envelope e = envelope;
    e.release *= p.release;
    add({.startHz = hz * p.ratio, .envelope = e, .gain = gain * p.gain}, at);
  }
  return *this;
}

// Samples are added one to one with no resampling, so a different rate would change the other
// sound's pitch and length.
Sound& Sound::mix(const Sound& other, float gain, float at) {
  addRun(startOf(at), static_cast<int64_t>(other.samples_.size()),
         [&](int64_t i) { return other.samples_[static_cast<size_t>(i)] * gain; });
  return *this;
}

int64_t Sound::startOf(float seconds) const { return static_cast<int64_t>(std::lround(seconds * sampleRate_)); }

int64_t Sound::countOf(const Envelope& e) const { return static_cast<int64_t>(e.seconds() * sampleRate_); }

// Coefficients from the well-known audio-EQ biquad formulas.
Sound& Sound::lowPass(float hz, float q) {
  // Dividing by `a0` here spares `filter` that term. A constant level passes with gain 1.
  const float w = kTwoPi * hz / sampleRate_, alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
  return filter({(1 - c) / 2 / a0, (1 - c) / a0, (1 - c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0});
}

Sound& Sound::highPass(float hz, float q) {
  // The three input coefficients sum to zero, so a constant offset is removed.
  const float w = kTwoPi * hz / sampleRate_, alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
  return filter({(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0});
}

Sound& Sound::bandPass(float hz, float q) {
  // The gain is 1 at `hz` itself; a larger `q` narrows the band around it.
  const float w = kTwoPi * hz / sampleRate_, alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
  return filter({alpha / a0, 0, -alpha / a0, -2 * c / a0, (1 - alpha) / a0});
}

Sound& Sound::filter(const Biquad& f) {
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  // With `keep` false only the filter's memory advances and the samples stay as they were, so the
  // second pass still reads unfiltered input.
  auto run = [&](size_t from, bool keep) {
    for (size_t i = from; i < samples_.size(); ++i) {
      const float x = samples_[i];
      const float y = f.b0 * x + f.b1 * x1 + f.b2 * x2 - f.a1 * y1 - f.a2 * y2;
      x2 = x1;
      x1 = x;
      y2 = y1;
      y1 = y;
      if (keep) samples_[i] = y;
    }
  };
  // A loop's filter starts in the state its end leaves; a quarter of a second of the tail
  // settles it (these filters forget within milliseconds).
  if (loop_) run(samples_.size() - std::min(samples_.size(), static_cast<size_t>(sampleRate_ / 4)), false);
  run(0, true);
  return *this;
}

Sound& Sound::shape(const std::function<float(float)>& level) {
  const size_t step = kCurveStep;
  const float dt = 1.0f / sampleRate_;
  for (size_t block = 0; block < samples_.size(); block += step) {
    // `level` may be asked for a time up to 31 samples past the end. In a loop it should match at
    // both ends, or the seam steps.
    const float from = level(static_cast<float>(block) * dt), to = level(static_cast<float>(block + step) * dt);
    const size_t end = std::min(samples_.size(), block + step);
    for (size_t i = block; i < end; ++i) samples_[i] *= from + (to - from) * static_cast<float>(i - block) / step;
  }
  return *this;
}

Sound& Sound::gain(float factor) {
  for (float& s : samples_) s *= factor;
  return *this;
}

Sound& Sound::saturate(float drive) {
  float loudest = 0;
  for (float s : samples_) loudest = std::max(loudest, std::abs(s));
  // Silence or a zero drive would divide by zero below.
  if (loudest == 0 || drive <= 0) return *this;
  // With drive 2, a sample at the peak L stays at L while one at L/2 rises to about 0.79 L.
  const float scale = drive / loudest, restore = loudest / std::tanh(drive);
  for (float& s : samples_) s = std::tanh(s * scale) * restore;
  return *this;
}

// Belongs after the other steps, since those can move the peak again. A loudest sample of 0.3 with
// peak 0.9 scales by 3.
Sound& Sound::normalize(float peak) {
  float loudest = 0;
  for (float s : samples_) loudest = std::max(loudest, std::abs(s));
  return loudest > 0 ? gain(peak / loudest) : *this;
}

AudioClipPtr Sound::clip(std::string name) const {
  return AudioClip::fromFloat(std::move(name), sampleRate_, 1, samples_);
}

}  // namespace engine::synth
