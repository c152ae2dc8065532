#pragma once
// The pitch sounds of the match and training scenes: crowd loop, goal cheer, whistles,
// kicks, passes and posts, on two sources of its own. It only takes the audio manager's
// effects mute when its scene starts.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/behaviour.h"

class SFXManager : public engine::Behaviour {
 public:
  enum class SoundType : int {
    BEGIN_MATCH = 0,
    BALL_STICK1 = 1,
    BALL_STICK2 = 2,
    BALL_STICK3 = 3,
    WHISTLE_PLAY = 4,
    GOL_SHOT1 = 5,
    GOL_SHOT2 = 6,
    GOL_SHOT3 = 7,
    SHOT_GK = 8,
    PASS = 9,
    END_MATCH = 10,
  };
  static constexpr int kSoundTypeCount = 11;

  // Scene data.
  engine::AudioSource* backgroundSource = nullptr;
  engine::AudioSource* sfxSource = nullptr;
  std::vector<engine::AudioClipPtr> sfxList;           // by SoundType
  std::vector<engine::AudioClipPtr> backgroundCrowds;  // by division - 1
  std::vector<engine::AudioClipPtr> crowdGoals;        // by division - 1
  float fadeOutDuration = 0.5f;
  float fadeTime = 0;
  bool playSfx = false;

  void PlaySFX(SoundType sound);
  void PlayStick();
  void PlayBallKick();
  void PlayBackgroundCrowd(int division);
  void PlayGoal(int division);
  void FadeOutSound();
  void SilenceBGM();
  void SilenceSFX();

  void onFirstFrame() override;

 private:
  engine::Routine FadeOut();
  void playOneShot(const engine::AudioClipPtr& clip, float volume);

  engine::RoutineHandle fade_;
};
