#pragma once
// The backend of tests and headless runs: no device; voices advance by the world's frame
// time, so every run is repeatable. It journals every call, and can keep what it mixed or
// mix on demand, for tests that listen to the output.
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

class HeadlessAudioBackend final : public AudioBackend {
 public:
  static constexpr int kDefaultSampleRate = 48000;
  explicit HeadlessAudioBackend(int sampleRate = kDefaultSampleRate) : AudioBackend(sampleRate) {}

  std::string_view name() const override { return "headless"; }
  // Advances by the frames that the elapsed time covers (fractions carry over to the next
  // call); while recording it mixes them.
  void frameElapsed(double realSeconds) override;

  // Mixes `frames` stereo frames at once, as a device would pull them, and returns them.
  std::vector<float> render(int frames);

  // While recording, every frame mixed by `frameElapsed` is kept.
  void setRecording(bool on) { recording_ = on; }
  const std::vector<float>& recorded() const { return recorded_; }
  void clearRecorded() { recorded_.clear(); }

  // The journal keeps the latest calls: a long headless run would otherwise grow it without
  // end (fades configure sources every frame). The oldest half goes when it is full.
  static constexpr size_t kJournalLimit = 100000;
  const std::vector<AudioCall>& calls() const { return calls_; }
  size_t droppedCalls() const { return droppedCalls_; }
  void clearCalls() { calls_.clear(); }

 protected:
  void note(const AudioCall& call) override;

 private:
  std::vector<AudioCall> calls_;
  std::vector<float> scratch_;
  std::vector<float> recorded_;
  size_t droppedCalls_ = 0;
  double pendingFrames_ = 0;
  bool recording_ = false;
};

}  // namespace engine
