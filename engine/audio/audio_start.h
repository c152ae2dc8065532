#pragma once
// Chooses the sound output at start: the audio device for a window run, the headless
// backend otherwise, and also when no device can be opened (the game then runs silent).
namespace engine {

class AudioSystem;

void startAudio(AudioSystem& audio, bool useDevice);

}  // namespace engine
