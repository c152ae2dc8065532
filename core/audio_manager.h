#pragma once
// The game's one player of music, the ambient loop and interface sounds, shared by every
// scene: a persistent singleton made from the "Audio manager" template.
#include <array>

#include "core/singleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/math/vector3.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"

class AudioManager : public Singleton<AudioManager> {
 public:
  static TemplateAttribute Template() { return TemplateAttribute("Audio manager", true); }
  static constexpr int kEffectPoolSize = 4;

  // The button-click sound, set on the template.
  engine::AudioClipPtr effectBoton;

  engine::AudioSource* MusicAudioSource() const { return musicAudioSource; }
  engine::AudioSource* MusicAudioSourceMix() const { return musicAudioSourceMix; }
  engine::AudioClipPtr CurrentMusic() const;
  engine::AudioClipPtr CurrentAmbientSound() const;

  // The music volume reads back from the source that carries the music, so during a fade
  // it gives the fading value; setting it reaches that source.
  float MusicVolume() const;
  void MusicVolume(float volume);
  float AmbientSoundVolume() const;
  void AmbientSoundVolume(float volume);
  float EffectSoundVolume() const { return effectSoundVolume; }
  void EffectSoundVolume(float volume);
  bool MusicLoop() const;
  void MusicLoop(bool loop);
  bool AmbientSoundLoop() const;
  void AmbientSoundLoop(bool loop);
  // Muting acts on both music sources, since either may be carrying the music.
  bool MusicMuted() const;
  void MusicMuted(bool muted);
  bool AmbientSoundMuted() const;
  void AmbientSoundMuted(bool muted);
  bool EffectSoundMuted() const { return effectSoundMuted; }
  void EffectSoundMuted(bool muted) { effectSoundMuted = muted; }

  void PlayMusic();
  void PlayMusic(engine::AudioClipPtr musicClip);
  void PlayMusic(engine::AudioClipPtr musicClip, float crossFadeTime);
  void PauseMusic();
  void StopMusic();

  void PlayAmbientSound();
  void PlayAmbientSound(engine::AudioClipPtr ambientSoundClip);
  void PlayAmbientSound(engine::AudioClipPtr ambientSoundClip, float crossFadeTime);
  void PauseAmbientSound();
  void StopAmbientSound();

  void PlaySoundEffect(engine::AudioClipPtr effectSoundClip, float pitch = 1);
  void PlaySoundEffect(const engine::AudioClipPtr& effectSoundClip, engine::GameObject& at);
  void PlaySoundEffect(const engine::AudioClipPtr& effectSoundClip, engine::Vector3 position);

  // Which pool source the next effect uses.
  int effectPointer() const { return effectSoundAudioSourcePointer; }
  engine::AudioSource* effectSource(int index) const { return effectSoundAudioSourceList.at(index); }
  engine::AudioSource* ambientSource() const { return ambientSoundAudioSource; }

  void onCreate() override;

 private:
  engine::Routine CrossFadeMusic(engine::AudioClipPtr clip, float crossFadeTime);
  engine::Routine CrossFadeAmbientSound(engine::AudioClipPtr clip, float crossFadeTime);
  // The source the music plays on: the mix source only when it alone holds a clip.
  engine::AudioSource* musicCarrier() const;
  void stopFade(engine::RoutineHandle& fade);

  engine::AudioSource* ambientSoundAudioSource = nullptr;
  std::array<engine::AudioSource*, kEffectPoolSize> effectSoundAudioSourceList{};
  engine::AudioSource* musicAudioSource = nullptr;
  engine::AudioSource* musicAudioSourceMix = nullptr;
  int effectSoundAudioSourcePointer = 0;
  float ambientSoundVolume = 1;
  float effectSoundVolume = 1;
  float musicVolume = 1;
  bool effectSoundMuted = false;
  engine::RoutineHandle musicFade;
  engine::RoutineHandle ambientFade;
};
