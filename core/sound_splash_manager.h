#pragma once
// The splash's sound player: each sound the splash animation asks for plays at a higher
// pitch than the one before, up to the third.
#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"

class SoundSplashManager : public engine::Behaviour {
 public:
  int soundsPlayed = 0;

  // On the audio source of the same object.
  void PlaySound(engine::AudioClipPtr myClip);
};
