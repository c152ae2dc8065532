#pragma once
// The backend of window runs: SDL's default audio device pulls stereo floats from our
// mixer on its own thread, so playback advances with real time.
#include <cstdint>
#include <memory>

#include "engine/audio/audio_backend.h"

namespace engine {

class DeviceAudioBackend final : public AudioBackend {
 public:
  static constexpr int kSampleRate = 48000;
  // The opened default device, or empty with one log line when there is none.
  static std::unique_ptr<DeviceAudioBackend> open();
  ~DeviceAudioBackend() override;

  std::string_view name() const override { return "device"; }
  void frameElapsed(double realSeconds) override;

 private:
  DeviceAudioBackend() : AudioBackend(kSampleRate) {}
  static void pull(void* self, uint8_t* stream, int bytes);

  uint32_t device_ = 0;
};

}  // namespace engine
