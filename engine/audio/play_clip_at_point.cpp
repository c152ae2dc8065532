/*
 * Plays a clip on a throwaway object, which the audio system destroys once the sound is over.
 */
#include "engine/audio/play_clip_at_point.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

void playClipAtPoint(const AudioClipPtr& clip, Vector3 position, float volume) {
  if (!clip) return;
  GameObject& object = GameObject::create(kOneShotObjectName);
  object.transform().setPosition(position);
  auto& source = object.addComponent<AudioSource>();
  source.setClip(clip);
  // Set before play, so that the voice starts at this volume instead of ramping to it.
  source.setVolume(volume);
  source.setSpatialBlend(1);
  source.play();
  world().system<AudioSystem>().removeWhenDone(source);
}

}  // namespace engine
