#pragma once
// The splash's animation: the logo grows in while three sounds play at its beats.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

class SoundSplashManager;

namespace scenes {

class SplashAnimation : public engine::Behaviour {
 public:
  struct Beat {
    float at;  // seconds after the start
    engine::AudioClipPtr clip;
  };
  engine::Ref<engine::Transform> logo;
  engine::Ref<SoundSplashManager> sounds;
  std::vector<Beat> beats;
  float growSeconds = 0.6f;

  void onFirstFrame() override;

 private:
  engine::Routine Play();
};

}  // namespace scenes
