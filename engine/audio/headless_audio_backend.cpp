#include "engine/audio/headless_audio_backend.h"

#include <algorithm>
#include <cmath>

namespace engine {

void HeadlessAudioBackend::frameElapsed(double realSeconds) {
  if (!(realSeconds > 0)) return;
  pendingFrames_ += realSeconds * sampleRate();
  // Frame times arrive as floats (0.02f is a hair under 0.02 s): a count within a hundredth
  // of a whole number is taken as that number, so a 960-sample frame never comes out as 959.
  double whole = std::round(pendingFrames_);
  if (std::abs(pendingFrames_ - whole) >= 0.01) whole = std::floor(pendingFrames_);
  pendingFrames_ = std::max(0.0, pendingFrames_ - whole);
  const int frames = static_cast<int>(whole);
  if (frames > 0 && recording_) {
    scratch_.resize(static_cast<size_t>(frames) * Mixer::kOutputChannels);
    mixing().mix(scratch_.data(), frames);
    recorded_.insert(recorded_.end(), scratch_.begin(), scratch_.end());
  } else if (frames > 0) {
    mixing().advance(frames);
  }
  mixing().reap();
}

void HeadlessAudioBackend::note(const AudioCall& call) {
  if (calls_.size() >= kJournalLimit) {
    const size_t drop = calls_.size() / 2;
    calls_.erase(calls_.begin(), calls_.begin() + static_cast<std::ptrdiff_t>(drop));
    droppedCalls_ += drop;
  }
  calls_.push_back(call);
}

std::vector<float> HeadlessAudioBackend::render(int frames) {
  std::vector<float> out(static_cast<size_t>(std::max(frames, 0)) * Mixer::kOutputChannels);
  if (frames > 0) mixing().mix(out.data(), frames);
  mixing().reap();
  return out;
}

}  // namespace engine
