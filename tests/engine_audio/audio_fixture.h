#pragma once
// A world on the headless audio backend, clips of known content, and measurements of the
// mixed output.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/headless_audio_backend.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "tests/support/world_test.h"

namespace test {

// A mono sine clip.
inline engine::AudioClipPtr sineClip(const char* name, float seconds, float hz = 1000, float amplitude = 0.8f,
                                     int rate = 24000) {
  std::vector<float> samples(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = amplitude * std::sin(2 * std::numbers::pi_v<float> * hz * static_cast<float>(i) / rate);
  return engine::AudioClip::fromFloat(name, rate, 1, std::move(samples));
}

// A mono clip that holds one value throughout: its mixed level is easy to predict.
inline engine::AudioClipPtr constantClip(const char* name, float seconds, float value, int rate = 48000) {
  return engine::AudioClip::fromFloat(name, rate, 1, std::vector<float>(static_cast<size_t>(seconds * rate), value));
}

// One channel (0 left, 1 right) of interleaved stereo output.
inline std::vector<float> channel(const std::vector<float>& stereo, int which) {
  std::vector<float> out;
  for (size_t i = which; i < stereo.size(); i += 2) out.push_back(stereo[i]);
  return out;
}

inline float peak(const std::vector<float>& s) {
  float p = 0;
  for (float v : s) p = std::max(p, std::abs(v));
  return p;
}

inline float rms(const std::vector<float>& s, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
  return to > from ? static_cast<float>(std::sqrt(sum / double(to - from))) : 0.0f;
}

// Frames up to and including the last one that is not silent.
inline size_t soundingFrames(const std::vector<float>& s, float threshold = 1e-4f) {
  for (size_t i = s.size(); i > 0; --i)
    if (std::abs(s[i - 1]) > threshold) return i;
  return 0;
}

// A frame of the fixture is 960 output frames at 48 kHz.
class AudioTest : public WorldTest {
 protected:
  engine::AudioSource& source(const char* name = "Speaker") {
    return engine::GameObject::create(name).addComponent<engine::AudioSource>();
  }
  engine::HeadlessAudioBackend& backend() { return *world.system<engine::AudioSystem>().headless(); }
  std::vector<engine::AudioCall> callsOf(engine::AudioCall::Kind kind) {
    std::vector<engine::AudioCall> out;
    for (const auto& c : backend().calls())
      if (c.kind == kind) out.push_back(c);
    return out;
  }
};

}  // namespace test
