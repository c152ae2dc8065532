/*
 * Plays the pitch sounds through one looping source and one for single clips. playSfx starts false
 * and is set on the first frame, so the Play methods make no sound before then. The clip lists
 * must follow the enum's order and the divisions, because both are turned into indexes.
 */
#include "core/sfx_manager.h"

#include <string>

#include "core/audio_manager.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace {

// The clip at `index`, or none (with a log line) when the list is shorter than that.
engine::AudioClipPtr clipAt(const std::vector<engine::AudioClipPtr>& clips, int index, const char* list) {
  if (index >= 0 && index < static_cast<int>(clips.size())) return clips[index];
  engine::log::warning(std::string("SFXManager: no clip ") + std::to_string(index) + " in " + list);
  return nullptr;
}

}  // namespace

void SFXManager::onFirstFrame() {
  AudioManager* audio = AudioManager::Instance();
  // With no audio manager the sounds stay on.
  playSfx = !(audio && audio->EffectSoundMuted());
  if (!playSfx) {
    SilenceBGM();
    SilenceSFX();
  }
}

void SFXManager::playOneShot(const engine::AudioClipPtr& clip, float volume) {
  if (!sfxSource) return;
  sfxSource->setVolume(volume);
  if (clip) sfxSource->playOneShot(clip);
}

void SFXManager::PlaySFX(SoundType sound) {
  if (!playSfx) return;
  playOneShot(clipAt(sfxList, static_cast<int>(sound), "sfxList"), 1);
}

void SFXManager::PlayStick() {
  // The pick is 0 to 2, so the index is 1 to 3, which needs the three BALL_STICK values to stay
  // consecutive. Drawing before the mute check uses up one random number whether or not sound is
  // on.
  const int pick = engine::world().random().range(0, 3);
  if (!playSfx) return;
  playOneShot(clipAt(sfxList, static_cast<int>(SoundType::BALL_STICK1) + pick, "sfxList"), 1);
}

void SFXManager::PlayBallKick() {
  const int pick = engine::world().random().range(0, 3);
  if (!playSfx) return;
  playOneShot(clipAt(sfxList, static_cast<int>(SoundType::GOL_SHOT1) + pick, "sfxList"), 0.7f);
}

void SFXManager::PlayBackgroundCrowd(int division) {
  if (!playSfx || !backgroundSource) return;
  backgroundSource->setVolume(0.5f);
  // Division 1 reads index 0; division 0 would give -1, for which clipAt logs and returns null.
  backgroundSource->setClip(clipAt(backgroundCrowds, division - 1, "backgroundCrowds"));
  backgroundSource->setLoop(true);
  backgroundSource->play();
}

void SFXManager::PlayGoal(int division) {
  if (!playSfx) return;
  playOneShot(clipAt(crowdGoals, division - 1, "crowdGoals"), 0.6f);
}

void SFXManager::FadeOutSound() {
  if (!playSfx) return;
  fadeTime = 0;
  // Two fades at once would both advance fadeTime and run it down twice as fast.
  if (fade_) stopRoutine(fade_);
  fade_ = startRoutine(FadeOut());
}

engine::Routine SFXManager::FadeOut() {
  co_await engine::endOfFrame();
  if (!sfxSource) co_return;
  const float startVolume = sfxSource->volume();
  while (fadeTime <= fadeOutDuration) {
    // A duration of 0 fades to silence at once rather than dividing by zero.
    const float f = fadeOutDuration > 0 ? fadeTime / fadeOutDuration : 1;
    fadeTime += engine::world().time().deltaTime;
    sfxSource->setVolume(startVolume * (1 - f));
    co_await engine::endOfFrame();
  }
  // Stopping comes first, so the volume can go back to 1 for later clips without the old sound
  // being heard again.
  sfxSource->stop();
  sfxSource->setVolume(1);
}

void SFXManager::SilenceBGM() {
  if (backgroundSource) backgroundSource->setVolume(0);
}

void SFXManager::SilenceSFX() {
  if (sfxSource) sfxSource->setVolume(0);
}
