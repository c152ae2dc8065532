#include "engine/audio/audio_start.h"

#include "engine/audio/audio_system.h"
#include "engine/audio/device_audio_backend.h"

namespace engine {

void startAudio(AudioSystem& audio, bool useDevice) {
  if (!useDevice) return;
  // open() logs the one line that says the game runs silent; headless stays in place then.
  if (auto device = DeviceAudioBackend::open()) audio.setBackend(std::move(device));
}

}  // namespace engine
