#pragma once
// A sound clip: PCM samples, interleaved by channel, kept as floats in [-1, 1].
// Clips are shared and never change once made, so the mixer thread may read them freely.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
 public:
  static constexpr int kMinSampleRate = 1000;
  static constexpr int kMaxSampleRate = 192000;

  // A clip of mono (1) or stereo (2) samples; empty with an error line when the format is
  // unusable. Samples that are not finite become silence, louder ones are clipped to [-1, 1].
  static AudioClipPtr fromFloat(std::string name, int sampleRate, int channels, std::vector<float> samples);
  static AudioClipPtr fromInt16(std::string name, int sampleRate, int channels, const std::vector<int16_t>& samples);

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  int64_t frames() const { return static_cast<int64_t>(samples_.size()) / channels_; }
  double lengthSeconds() const { return static_cast<double>(frames()) / sampleRate_; }
  const std::vector<float>& samples() const { return samples_; }

 private:
  AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
      : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), samples_(std::move(samples)) {}

  std::string name_;
  int sampleRate_;
  int channels_;
  std::vector<float> samples_;
};

}  // namespace engine
