#pragma once
// The audio service of the world (world.system<AudioSystem>()): owns the backend that
// every audio source plays through, tells it each frame how much real time has passed,
// and removes the temporary objects of one-off sounds once they have finished.
#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/scene/object.h"
#include "engine/scene/system.h"

namespace engine {

class AudioSource;
class HeadlessAudioBackend;

class AudioSystem final : public System {
 public:
  // Headless until another backend is set.
  AudioSystem();
  ~AudioSystem() override;

  // Replaces the backend; refused (with a log line) once a source has joined, whose sound
  // lives in the old one. The application sets it at start.
  bool setBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }
  // The headless backend, when that is the one in use.
  HeadlessAudioBackend* headless();

  // The source's object is destroyed once the source has stopped sounding.
  void removeWhenDone(AudioSource& source);

  void animate(float dt) override;

 private:
  std::unique_ptr<AudioBackend> backend_;
  std::vector<Ref<AudioSource>> temporary_;
};

}  // namespace engine
