/*
 * Picks the pitch from the count of clips played so far, 0.25, 0.35, then 0.4, and plays on the
 * object's own audio source.
 */
#include "core/sound_splash_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"

void SoundSplashManager::PlaySound(engine::AudioClipPtr myClip) {
  engine::AudioSource* source = gameObject().getComponent<engine::AudioSource>();
  if (!source) {
    engine::log::warning("SoundSplashManager: no audio source on '" + gameObject().name() + "'");
    return;
  }
  if (soundsPlayed == 0)
    source->setPitch(0.25f);
  else if (soundsPlayed == 1)
    source->setPitch(0.35f);
  else
    source->setPitch(0.4f);
  // Not reached without a source, so a failed call uses up no pitch step.
  ++soundsPlayed;
  source->setClip(std::move(myClip));
  source->play();
}
