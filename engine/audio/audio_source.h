#pragma once
// A sound player on an object: its own clip (play, pause, stop, loop, time) and any number
// of overlapping one-shots, all following the source's volume, pitch, mute and pause.
// - play() restarts a playing clip, resumes a paused source and starts a stopped one;
// - a muted source keeps playing (silently) and counts as playing;
// - a new clip silences the old one; disabling the source stops everything;
// - while the application is paused (in the background) its sound holds, and goes on where
//   it was when the application resumes; isPlaying() does not change for it.
// Sound is flat: the spatial blend is kept for the game to read, the mix ignores position.
#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/scene/behaviour.h"

namespace engine {

class AudioBackend;

class AudioSource final : public Behaviour {
 public:
  static constexpr float kMaxPitch = 3;
  static constexpr int kLowestPriority = 256;

  const AudioClipPtr& clip() const { return clip_; }
  void setClip(AudioClipPtr clip);

  void play();
  void pause();
  void unPause();
  void stop();
  // Overlaps whatever the source plays; `volumeScale` in [0, 1] times the source's volume.
  void playOneShot(AudioClipPtr clip, float volumeScale = 1);

  // The clip or a one-shot is playing, and the source is not paused.
  bool isPlaying() const;
  // Seconds into the clip; set while stopped, it is where the next play starts.
  double time() const;
  void setTime(double seconds);

  float volume() const { return volume_; }
  void setVolume(float volume);  // clamped to [0, 1]
  float pitch() const { return pitch_; }
  void setPitch(float pitch);  // clamped to [0, 3]
  bool loop() const { return loop_; }
  void setLoop(bool loop);
  bool mute() const { return mute_; }
  void setMute(bool mute);
  int priority() const { return priority_; }
  void setPriority(int priority);  // clamped to [0, 256]; 0 is the most important
  float spatialBlend() const { return spatialBlend_; }
  void setSpatialBlend(float blend);  // clamped to [0, 1]; 0 is flat

  void onCreate() override;
  void onDisable() override;
  void onDestroy() override;
  void onPause(bool paused) override;

 private:
  bool ready(const char* operation) const;
  ChannelSettings channelSettings() const;
  void configureChannel();
  void startClip();

  AudioClipPtr clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  int priority_ = 128;
  float spatialBlend_ = 0;
  bool paused_ = false;
  bool applicationPaused_ = false;
  double startAt_ = 0;

  AudioBackend* backend_ = nullptr;  // from creation to destruction
  ChannelId channel_ = 0;
  VoiceId clipVoice_ = 0;
};

}  // namespace engine
