#pragma once
// Where sound goes: the mixer and an output that pulls from it. Audio sources talk to the
// backend only; every call is offered to `note` before it reaches the mixer, so that the
// headless backend can keep a journal of them.
#include <string>
#include <string_view>

#include "engine/audio/mixer.h"

namespace engine {

struct AudioCall {
  enum class Kind { OpenChannel, CloseChannel, Configure, Start, Stop, StopChannel, SetLoop, Seek };
  Kind kind;
  ChannelId channel = 0;
  VoiceId voice = 0;
  std::string clip = "";       // Start: the clip's name
  ChannelSettings settings{};  // OpenChannel, Configure
  float volumeScale = 1;       // Start
  bool loop = false;           // Start, SetLoop
  double seconds = 0;          // Start: where it starts; Seek: where it goes
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  AudioBackend(const AudioBackend&) = delete;
  AudioBackend& operator=(const AudioBackend&) = delete;

  virtual std::string_view name() const = 0;
  // Once per frame on the main thread, with the frame's real (unscaled) time.
  virtual void frameElapsed(double realSeconds) = 0;

  ChannelId openChannel(const ChannelSettings& settings);
  void closeChannel(ChannelId channel);
  void configure(ChannelId channel, const ChannelSettings& settings);
  VoiceId start(ChannelId channel, const VoiceStart& start);
  void stop(VoiceId voice);
  void stopChannel(ChannelId channel);
  void setLoop(VoiceId voice, bool loop);
  void seek(VoiceId voice, double seconds);
  std::optional<double> position(VoiceId voice) const { return mixer_.position(voice); }
  bool sounding(ChannelId channel) const { return mixer_.sounding(channel); }

  int sampleRate() const { return mixer_.sampleRate(); }
  const Mixer& mixer() const { return mixer_; }

 protected:
  explicit AudioBackend(int sampleRate) : mixer_(sampleRate) {}
  Mixer& mixing() { return mixer_; }
  virtual void note(const AudioCall& call) { (void)call; }

 private:
  Mixer mixer_;
};

}  // namespace engine
