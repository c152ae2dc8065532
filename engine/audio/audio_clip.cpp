/*
 * Turns raw samples into immutable clips, with fromFloat() as the one gate: fromInt16() only
 * converts and hands over, so both meet the same checks.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"

namespace engine {

AudioClipPtr AudioClip::fromFloat(std::string name, int sampleRate, int channels, std::vector<float> samples) {
  const char* fault = nullptr;
  // Comes first because the frame check below divides by the channel count, as frames() does
  // later; 0 must not get that far.
  if (channels != 1 && channels != 2)
    fault = "only mono and stereo clips are supported";
  else if (sampleRate < kMinSampleRate || sampleRate > kMaxSampleRate)
    fault = "sample rate out of range";
  else if (samples.size() % static_cast<size_t>(channels) != 0)
    fault = "sample count is not a whole number of frames";
  if (fault) {
    log::error("audio clip '" + name + "' rejected: " + fault + " (" + std::to_string(sampleRate) + " Hz, " +
               std::to_string(channels) + " channels, " + std::to_string(samples.size()) + " samples)");
    return nullptr;
  }
  size_t repaired = 0;
  for (float& s : samples) {
    // Clamping would let NaN through, since its comparisons are all false. Infinities become 0 as
    // well, not full volume.
    if (!std::isfinite(s)) {
      s = 0;
      ++repaired;
    } else {
      s = std::clamp(s, -1.0f, 1.0f);
    }
  }
  if (repaired > 0)
    log::warning("audio clip '" + name + "': " + std::to_string(repaired) + " samples were not numbers and are silent");
  return AudioClipPtr(new AudioClip(std::move(name), sampleRate, channels, std::move(samples)));
}

AudioClipPtr AudioClip::fromInt16(std::string name, int sampleRate, int channels, const std::vector<int16_t>& samples) {
  std::vector<float> converted(samples.size());
  // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1, so the clamp changes
  // nothing here.
  std::transform(samples.begin(), samples.end(), converted.begin(), [](int16_t s) { return s / 32768.0f; });
  return fromFloat(std::move(name), sampleRate, channels, std::move(converted));
}

}  // namespace engine
