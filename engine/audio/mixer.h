#pragma once
// Our mixer: voices (one playing clip each) grouped in channels (one per audio source, so
// that a source's volume, pitch, mute and pause reach its one-shots too), mixed into
// interleaved stereo floats. Every method is safe to call from the main thread while the
// output thread mixes; a finished voice is only flagged by `mix` and freed by `reap`, so the
// output thread never frees memory. Our own, not SDL_mixer: that cannot change a voice's
// pitch, and the headless tests hear this very mixing.
#include <cstdint>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

using ChannelId = uint32_t;  // 0 is never a channel
using VoiceId = uint32_t;    // 0 is never a voice

// Values out of range are clamped, values that are not numbers take the defaults.
struct ChannelSettings {
  float volume = 1;   // [0, 1]
  float pitch = 1;    // playback speed, [0, 3]
  bool mute = false;  // a muted voice still advances
  bool paused = false;
  int priority = 128;  // 0 is the most important; decides who is heard past the voice limit
};

struct VoiceStart {
  AudioClipPtr clip;
  float volumeScale = 1;  // [0, 1], times the channel's volume
  bool loop = false;
  double startSeconds = 0;
};

class Mixer {
 public:
  static constexpr int kOutputChannels = 2;
  // More voices than this keep advancing but only the most important are heard.
  static constexpr int kAudibleVoices = 32;

  explicit Mixer(int sampleRate);
  int sampleRate() const { return sampleRate_; }

  ChannelId openChannel(const ChannelSettings& settings);
  void closeChannel(ChannelId channel);  // its voices end with it
  void configure(ChannelId channel, const ChannelSettings& settings);
  // 0 when the channel is unknown or the clip is none.
  VoiceId start(ChannelId channel, const VoiceStart& start);
  void stop(VoiceId voice);
  void stopChannel(ChannelId channel);
  void setLoop(VoiceId voice, bool loop);
  void seek(VoiceId voice, double seconds);
  // Seconds into the voice's clip; empty once the voice has ended.
  std::optional<double> position(VoiceId voice) const;
  // True while some voice of the channel has not ended (paused ones included).
  bool sounding(ChannelId channel) const;
  size_t channelCount() const;
  size_t voiceCount() const;  // voices that have not ended

  // Writes `frames` stereo frames, advancing every voice of an unpaused channel.
  void mix(float* out, int frames);
  // Moves the voices on as `mix` would, without making the sound nobody listens to.
  void advance(int frames);
  // Frees the voices that have ended (main thread).
  void reap();

 private:
  struct Voice {
    VoiceId id;
    ChannelId channel;
    AudioClipPtr clip;
    float volumeScale;
    bool loop;
    double frame;  // read position in clip frames
    float gain;    // gain of the last mixed frame, ramped towards the target to avoid clicks
    bool ended = false;
  };
  struct Running {
    Voice* voice;
    const ChannelSettings* channel;
  };
  Voice* find(VoiceId id);
  const Voice* find(VoiceId id) const;
  void process(float* out, int frames);  // out may be null: advance only
  static void render(Voice& v, const ChannelSettings& c, double step, float* out, int frames);
  static void skip(Voice& v, double step, int frames);

  const int sampleRate_;
  mutable std::mutex mutex_;
  std::unordered_map<ChannelId, ChannelSettings> channels_;
  std::vector<Voice> voices_;
  std::vector<Running> running_;  // scratch of `mix`, reserved by `start` so `mix` never allocates
  ChannelId nextChannel_ = 1;
  VoiceId nextVoice_ = 1;
};

}  // namespace engine
