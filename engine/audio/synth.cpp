#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// One cycle of the wave at phase p in [0, 1).
float waveAt(Wave wave, float p) {
  switch (wave) {
    case Wave::Sine: return std::sin(kTwoPi * p);
    case Wave::Triangle: return 4 * std::abs(p - 0.5f) - 1;
    case Wave::Square: return p < 0.5f ? 1.0f : -1.0f;
    case Wave::Saw: return 2 * p - 1;
  }
  return 0;
}

// A fast, seedable source of white noise in [-1, 1].
struct NoiseSource {
  uint32_t state;
  float next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
  }
};

}  // namespace

float Envelope::at(float t) const {
  if (t < 0 || t >= seconds()) return 0;
  if (t < attack) return t / attack;
  if (t < attack + hold) return 1;
  float x = (t - attack - hold) / release;  // 0 to 1 through the release
  return std::pow(1 - x, curve);
}

float noteHz(int midiNote) { return 440.0f * std::exp2((midiNote - 69) / 12.0f); }

Sound::Sound(int sampleRate, float seconds, bool loop)
    : sampleRate_(sampleRate), loop_(loop), samples_(static_cast<size_t>(std::max(0.0f, seconds) * sampleRate)) {}

void Sound::write(int64_t index, float value) {
  const auto size = static_cast<int64_t>(samples_.size());
  if (size == 0) return;
  if (loop_) index = ((index % size) + size) % size;
  else if (index < 0 || index >= size) return;
  samples_[static_cast<size_t>(index)] += value;
}

Sound& Sound::add(const Tone& tone, float at) {
  const float endHz = tone.endHz > 0 ? tone.endHz : tone.startHz;
  const float length = tone.envelope.seconds();
  const auto count = static_cast<int64_t>(length * sampleRate_);
  const int64_t first = static_cast<int64_t>(at * sampleRate_);
  const float dt = 1.0f / sampleRate_;
  float phase = 0;
  for (int64_t i = 0; i < count; ++i) {
    const float t = i * dt;
    float hz = tone.startHz * std::pow(endHz / tone.startHz, t / length);
    if (tone.vibratoSemitones != 0)
      hz *= std::exp2(tone.vibratoSemitones / 12 * std::sin(kTwoPi * tone.vibratoHz * t));
    write(first + i, waveAt(tone.wave, phase) * tone.envelope.at(t) * tone.gain);
    phase += hz * dt;
    phase -= std::floor(phase);
  }
  return *this;
}

Sound& Sound::noise(const Envelope& envelope, float gain, uint32_t seed, float at) {
  NoiseSource source{seed ? seed : 1};
  const auto count = static_cast<int64_t>(envelope.seconds() * sampleRate_);
  const int64_t first = static_cast<int64_t>(at * sampleRate_);
  for (int64_t i = 0; i < count; ++i)
    write(first + i, source.next() * envelope.at(static_cast<float>(i) / sampleRate_) * gain);
  return *this;
}

Sound& Sound::mix(const Sound& other, float gain, float at) {
  const int64_t first = static_cast<int64_t>(at * sampleRate_);
  for (size_t i = 0; i < other.samples_.size(); ++i) write(first + static_cast<int64_t>(i), other.samples_[i] * gain);
  return *this;
}

// Coefficients from the well-known audio-EQ biquad formulas.
Sound& Sound::lowPass(float hz, float q) {
  const float w = kTwoPi * hz / sampleRate_, alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
  return filter({(1 - c) / 2 / a0, (1 - c) / a0, (1 - c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0});
}

Sound& Sound::highPass(float hz, float q) {
  const float w = kTwoPi * hz / sampleRate_, alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
  return filter({(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0});
}

Sound& Sound::bandPass(float hz, float q) {
  const float w = kTwoPi * hz / sampleRate_, alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
  return filter({alpha / a0, 0, -alpha / a0, -2 * c / a0, (1 - alpha) / a0});
}

Sound& Sound::filter(const Biquad& f) {
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  auto run = [&](bool keep) {
    for (float& s : samples_) {
      const float y = f.b0 * s + f.b1 * x1 + f.b2 * x2 - f.a1 * y1 - f.a2 * y2;
      x2 = x1;
      x1 = s;
      y2 = y1;
      y1 = y;
      if (keep) s = y;
    }
  };
  if (loop_) {
    // One pass to settle the filter into the state the loop ends in, then the real pass.
    run(false);
  }
  run(true);
  return *this;
}

Sound& Sound::shape(const std::function<float(float)>& level) {
  for (size_t i = 0; i < samples_.size(); ++i) samples_[i] *= level(static_cast<float>(i) / sampleRate_);
  return *this;
}

Sound& Sound::gain(float factor) {
  for (float& s : samples_) s *= factor;
  return *this;
}

Sound& Sound::normalize(float peak) {
  float loudest = 0;
  for (float s : samples_) loudest = std::max(loudest, std::abs(s));
  return loudest > 0 ? gain(peak / loudest) : *this;
}

AudioClipPtr Sound::clip(std::string name) const { return AudioClip::fromFloat(std::move(name), sampleRate_, 1, samples_); }

}  // namespace engine::synth
