/*
 * Turns a set of playing clips into stereo output while other threads change them. Control calls
 * and `process` take the same mutex, so a change lands between two output blocks, not inside one.
 * `mix` and `advance` both go through `process`, which works out each running voice's step and
 * hands it to `render` (adds sound) or `skip` (only moves on). A voice that ends stays in
 * `voices_`, hidden from lookups and counts, until `reap` erases it.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The mixer is reached by sources, which check their values, and by anything else holding a
// backend: values that would read outside a clip or poison the output are made safe here.
double finiteOr(double value, double fallback) { return std::isfinite(value) ? value : fallback; }

// The finite check must come before the clamp, because a NaN passes through `std::clamp`
// unchanged. Infinity also takes the default: an infinite pitch becomes 1, not 3.
ChannelSettings safe(ChannelSettings s) {
  s.volume = static_cast<float>(std::clamp(finiteOr(s.volume, 1), 0.0, 1.0));
  s.pitch = static_cast<float>(std::clamp(finiteOr(s.pitch, 1), 0.0, 3.0));
  return s;
}

// Uses the clip's own rate, not the output's: 0.5 s into a 44100 Hz clip is frame 22050.
double frameAt(double seconds, const AudioClip& clip) {
  return std::clamp(finiteOr(seconds, 0), 0.0, clip.lengthSeconds()) * clip.sampleRate();
}

}  // namespace

Mixer::Mixer(int sampleRate) : sampleRate_(sampleRate) {}

ChannelId Mixer::openChannel(const ChannelSettings& settings) {
  std::lock_guard lock(mutex_);
  ChannelId id = nextChannel_++;
  channels_.emplace(id, safe(settings));
  return id;
}

void Mixer::closeChannel(ChannelId channel) {
  std::lock_guard lock(mutex_);
  channels_.erase(channel);
  for (Voice& v : voices_)
    if (v.channel == channel) v.ended = true;
}

// Replaces the settings as a whole. A new volume or mute is reached by the gain ramp in the next
// `render`, while a new pitch applies from that block's first frame.
void Mixer::configure(ChannelId channel, const ChannelSettings& settings) {
  std::lock_guard lock(mutex_);
  if (auto it = channels_.find(channel); it != channels_.end()) it->second = safe(settings);
}

VoiceId Mixer::start(ChannelId channel, const VoiceStart& start) {
  std::lock_guard lock(mutex_);
  auto it = channels_.find(channel);
  if (it == channels_.end() || !start.clip) return 0;
  const ChannelSettings& c = it->second;
  const auto scale = static_cast<float>(std::clamp(finiteOr(start.volumeScale, 1), 0.0, 1.0));
  // The first frame sounds at full gain: a ramp from silence would blunt every attack.
  const float gain = c.mute ? 0 : c.volume * scale;
  // `scale` is stored apart from the channel volume so that a later `configure` can be multiplied
  // in again: volume 0.5 with scale 0.5 gives gain 0.25.
  voices_.push_back(
      {nextVoice_++, channel, start.clip, scale, start.loop, frameAt(start.startSeconds, *start.clip), gain});
  running_.reserve(voices_.size());
  return voices_.back().id;
}

void Mixer::stop(VoiceId voice) {
  std::lock_guard lock(mutex_);
  if (Voice* v = find(voice)) v->ended = true;
}

void Mixer::stopChannel(ChannelId channel) {
  std::lock_guard lock(mutex_);
  for (Voice& v : voices_)
    if (v.channel == channel) v.ended = true;
}

void Mixer::setLoop(VoiceId voice, bool loop) {
  std::lock_guard lock(mutex_);
  if (Voice* v = find(voice)) v->loop = loop;
}

void Mixer::seek(VoiceId voice, double seconds) {
  std::lock_guard lock(mutex_);
  if (Voice* v = find(voice)) v->frame = frameAt(seconds, *v->clip);
}

std::optional<double> Mixer::position(VoiceId voice) const {
  std::lock_guard lock(mutex_);
  const Voice* v = find(voice);
  if (!v) return std::nullopt;
  return v->frame / v->clip->sampleRate();
}

bool Mixer::sounding(ChannelId channel) const {
  std::lock_guard lock(mutex_);
  return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return !v.ended && v.channel == channel; });
}

size_t Mixer::channelCount() const {
  std::lock_guard lock(mutex_);
  return channels_.size();
}

size_t Mixer::voiceCount() const {
  std::lock_guard lock(mutex_);
  return std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.ended; });
}

// Erasing shifts the remaining voices and leaves the pointers in `running_` stale, so `process`
// rebuilds that list before using it.
void Mixer::reap() {
  std::lock_guard lock(mutex_);
  std::erase_if(voices_, [](const Voice& v) { return v.ended; });
}

// The caller must already hold `mutex_`, which cannot be locked twice. Ended voices count as not
// found, so `stop`, `seek` and `setLoop` do nothing to them.
Mixer::Voice* Mixer::find(VoiceId id) {
  for (Voice& v : voices_)
    if (v.id == id && !v.ended) return &v;
  return nullptr;
}

const Mixer::Voice* Mixer::find(VoiceId id) const { return const_cast<Mixer*>(this)->find(id); }

void Mixer::mix(float* out, int frames) {
  // Must be cleared first, since `render` adds to what is there. The clamp comes after all voices
  // are summed: two at 0.8 make 1.6, cut to 1.
  std::fill(out, out + static_cast<size_t>(frames) * kOutputChannels, 0.0f);
  process(out, frames);
  for (size_t i = 0; i < static_cast<size_t>(frames) * kOutputChannels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void Mixer::advance(int frames) { process(nullptr, frames); }

void Mixer::process(float* out, int frames) {
  std::lock_guard lock(mutex_);
  running_.clear();
  for (Voice& v : voices_) {
    if (v.ended) continue;
    auto it = channels_.find(v.channel);
    // A paused voice is left out entirely, so it keeps both its position and its gain.
    if (it != channels_.end() && !it->second.paused) running_.push_back({&v, &it->second});
  }
  // Past the voice limit the least important voices (by channel priority, then the newest)
  // are moved to the back and only advance.
  size_t audible = out ? std::min(running_.size(), static_cast<size_t>(kAudibleVoices)) : 0;
  // Only membership of the first `audible` places matters, so a partial sort is enough: of 40
  // running voices, 32 are rendered and 8 skipped.
  if (running_.size() > audible && audible > 0) {
    std::partial_sort(running_.begin(), running_.begin() + audible, running_.end(),
                      [](const Running& a, const Running& b) {
                        return a.channel->priority != b.channel->priority ? a.channel->priority < b.channel->priority
                                                                          : a.voice->id < b.voice->id;
                      });
  }
  for (size_t i = 0; i < running_.size(); ++i) {
    auto [voice, channel] = running_[i];
    // Clip frames per output frame: a 44100 Hz clip at pitch 1 on a 48000 Hz output steps 0.91875.
    double step = channel->pitch * voice->clip->sampleRate() / static_cast<double>(sampleRate_);
    if (i < audible)
      render(*voice, *channel, step, out, frames);
    else
      skip(*voice, step, frames);
  }
}

void Mixer::render(Voice& v, const ChannelSettings& c, double step, float* out, int frames) {
  const float* data = v.clip->samples().data();
  const int channels = v.clip->channels();
  const int64_t length = v.clip->frames();
  const float target = c.mute ? 0 : c.volume * v.volumeScale;
  const float ramp = (target - v.gain) / static_cast<float>(frames);
  float gain = v.gain;
  for (int i = 0; i < frames; ++i) {
    // Tested before reading, so `at` stays inside the clip. An empty clip ends here even when
    // looping.
    if (v.frame >= static_cast<double>(length)) {
      if (!v.loop || length == 0) {
        v.ended = true;
        break;
      }
      // Keeps the fraction, so the loop stays in time: frame 1000.5 of a 1000-frame clip becomes
      // 0.5.
      v.frame = std::fmod(v.frame, static_cast<double>(length));
    }
    // Linear interpolation between the frame under the read position and the next one,
    // which wraps to the start in a loop and is silence past the end otherwise.
    const int64_t at = static_cast<int64_t>(v.frame);
    const float t = static_cast<float>(v.frame - static_cast<double>(at));
    const int64_t next = at + 1 < length ? at + 1 : (v.loop ? 0 : -1);
    gain += ramp;
    for (int k = 0; k < kOutputChannels; ++k) {
      const int source = channels == 1 ? 0 : k;
      const float a = data[at * channels + source];
      const float b = next >= 0 ? data[next * channels + source] : 0.0f;
      out[i * kOutputChannels + k] += (a + (b - a) * t) * gain;
    }
    v.frame += step;
  }
  // Flags the end in the block that reaches it, so `position` and `sounding` need not wait for
  // another.
  if (!v.loop && v.frame >= static_cast<double>(length)) v.ended = true;
  v.gain = target;
}

// Leaves `gain` alone, so a voice that becomes audible again ramps from its last mixed level. With
// length 1000, frame 900 and 250 steps of 1, a loop lands on 150.
void Mixer::skip(Voice& v, double step, int frames) {
  const double length = static_cast<double>(v.clip->frames());
  v.frame += step * frames;
  if (v.frame < length) return;
  if (v.loop && length > 0)
    v.frame = std::fmod(v.frame, length);
  else
    v.ended = true;
}

}  // namespace engine
