#include "engine/audio/device_audio_backend.h"

#include <SDL.h>

#include "engine/base/log.h"

namespace engine {

std::unique_ptr<DeviceAudioBackend> DeviceAudioBackend::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::warning(std::string("no audio device (") + SDL_GetError() + "): the game runs silent");
    return nullptr;
  }
  std::unique_ptr<DeviceAudioBackend> backend(new DeviceAudioBackend());
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = Mixer::kOutputChannels;
  want.samples = 1024;  // about 21 ms: small enough for kicks to feel immediate
  want.callback = &DeviceAudioBackend::pull;
  want.userdata = backend.get();
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts our format to whatever the hardware wants.
  backend->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (backend->device_ == 0) {
    log::warning(std::string("no audio device (") + SDL_GetError() + "): the game runs silent");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  SDL_PauseAudioDevice(backend->device_, 0);
  log::info(std::string("audio: ") + SDL_GetCurrentAudioDriver() + " device at " + std::to_string(kSampleRate) + " Hz");
  return backend;
}

DeviceAudioBackend::~DeviceAudioBackend() {
  // After SDL_Quit the device is already closed and its thread joined.
  if (device_ != 0 && SDL_WasInit(SDL_INIT_AUDIO)) {
    SDL_CloseAudioDevice(device_);  // waits for a running callback, so the mixer outlives it
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void DeviceAudioBackend::frameElapsed(double realSeconds) {
  (void)realSeconds;  // the device's own clock drives playback
  mixing().reap();
}

void DeviceAudioBackend::pull(void* self, uint8_t* stream, int bytes) {
  auto* backend = static_cast<DeviceAudioBackend*>(self);
  const int frames = bytes / static_cast<int>(sizeof(float) * Mixer::kOutputChannels);
  backend->mixing().mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace engine
