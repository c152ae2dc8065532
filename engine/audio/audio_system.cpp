/*
 * Holds the one backend all sources share and drives it once a frame from animate(), which then
 * clears away finished one-off sounds.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/headless_audio_backend.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace engine {

AudioSystem::AudioSystem() : backend_(std::make_unique<HeadlessAudioBackend>()) {}

AudioSystem::~AudioSystem() = default;

bool AudioSystem::setBackend(std::unique_ptr<AudioBackend> backend) {
  if (!backend) return false;
  // Sources keep a plain pointer to the backend from onCreate() on, so replacing it while channels
  // are open would leave them pointing at a destroyed object.
  if (backend_->mixer().channelCount() > 0) {
    log::error("audio backend '" + std::string(backend->name()) + "' refused: sources already play through '" +
               std::string(backend_->name()) + "'");
    return false;
  }
  backend_ = std::move(backend);
  return true;
}

HeadlessAudioBackend* AudioSystem::headless() { return dynamic_cast<HeadlessAudioBackend*>(backend_.get()); }

// Start the sound first: a source that is not playing at the next animate() loses its object.
void AudioSystem::removeWhenDone(AudioSource& source) { temporary_.emplace_back(&source); }

void AudioSystem::animate(float dt) {
  (void)dt;  // sound keeps real time, whatever the game's time scale
  backend_->frameElapsed(world().time().unscaledDeltaTime);
  std::erase_if(temporary_, [](const Ref<AudioSource>& source) {
    // The object went away by other means; only the entry is dropped.
    if (!source) return true;
    if (source->isPlaying()) return false;
    destroy(source->gameObject());
    return true;
  });
}

}  // namespace engine
