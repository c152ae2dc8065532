/*
 * Music plays on two sources, the ambient loop on one, and interface sounds on a small ring of
 * sources. A music change either cuts straight to musicAudioSource or cross-fades into the other
 * source, so volume code asks musicCarrier() first where the music is. The stored volumes hold the
 * settings; a fade moves only the volumes of the sources and ends on the setting. Starting a new
 * clip stops the earlier fade of its kind, so two routines never drive the same source. onCreate
 * makes the sources and has to run before playback or volume calls.
 */
#include "core/audio_manager.h"

#include "core/extensions/numeric_extensions.h"
#include "engine/audio/play_clip_at_point.h"
#include "engine/scene/world.h"

namespace {

using Extensions::System::Numeric::FloatExtensions;

// How far this frame moves a fade, in real time: a cross-fade runs over half of the time
// asked for. A time of 0 or less switches at once instead of dividing by zero.
float fadeStep(float crossFadeTime) {
  if (crossFadeTime <= 0) return 1;
  // With a crossFadeTime of 2 and a frame of 0.1 s the step is 0.1 / (2 * 0.5) = 0.1, so a fade
  // takes about ten frames, one second. Unscaled time keeps it moving when game time is slowed or
  // stopped.
  return engine::world().time().unscaledDeltaTime / (crossFadeTime * 0.5f);
}

void configure(engine::AudioSource& source, bool loop, int priority, float volume) {
  source.setLoop(loop);
  source.setMute(false);
  source.setPriority(priority);
  source.setSpatialBlend(0);
  source.setVolume(volume);
}

}  // namespace

void AudioManager::onCreate() {
  auto& object = gameObject();
  musicAudioSource = &object.addComponent<engine::AudioSource>();
  musicAudioSourceMix = &object.addComponent<engine::AudioSource>();
  ambientSoundAudioSource = &object.addComponent<engine::AudioSource>();
  // The loop variable is a reference to the array slot; a plain pointer copy would leave the slots
  // null.
  for (auto*& source : effectSoundAudioSourceList) source = &object.addComponent<engine::AudioSource>();

  configure(*musicAudioSource, true, 0, musicVolume);
  musicAudioSourceMix->setLoop(true);
  musicAudioSourceMix->setVolume(musicVolume);
  configure(*ambientSoundAudioSource, true, 8, ambientSoundVolume);
  for (auto* source : effectSoundAudioSourceList) configure(*source, false, 16, effectSoundVolume);
}

// ---- properties ---------------------------------------------------------------------------

engine::AudioClipPtr AudioManager::CurrentMusic() const { return musicAudioSource->clip(); }
engine::AudioClipPtr AudioManager::CurrentAmbientSound() const { return ambientSoundAudioSource->clip(); }

// When both sources hold a clip, as during a cross-fade, or neither does, the answer is
// musicAudioSource, so callers never get null once onCreate has run.
engine::AudioSource* AudioManager::musicCarrier() const {
  return !musicAudioSource->clip() && musicAudioSourceMix->clip() ? musicAudioSourceMix : musicAudioSource;
}

float AudioManager::MusicVolume() const { return musicCarrier()->volume(); }

void AudioManager::MusicVolume(float volume) {
  // A running fade scales by this stored value at each step, so a change made mid-fade is picked
  // up on the next frame.
  musicVolume = FloatExtensions::ClampToUnit(volume);
  musicCarrier()->setVolume(musicVolume);
}

float AudioManager::AmbientSoundVolume() const { return ambientSoundAudioSource->volume(); }

void AudioManager::AmbientSoundVolume(float volume) {
  ambientSoundVolume = FloatExtensions::ClampToUnit(volume);
  ambientSoundAudioSource->setVolume(ambientSoundVolume);
}

void AudioManager::EffectSoundVolume(float volume) {
  effectSoundVolume = FloatExtensions::ClampToUnit(volume);
  // Writing to the whole pool also changes effects that are already playing.
  for (auto* source : effectSoundAudioSourceList) source->setVolume(effectSoundVolume);
}

bool AudioManager::MusicLoop() const { return musicAudioSource->loop(); }
void AudioManager::MusicLoop(bool loop) { musicAudioSource->setLoop(loop); }
bool AudioManager::AmbientSoundLoop() const { return ambientSoundAudioSource->loop(); }
void AudioManager::AmbientSoundLoop(bool loop) { ambientSoundAudioSource->setLoop(loop); }

// One source can answer for both, because the setter gives them the same value.
bool AudioManager::MusicMuted() const { return musicAudioSource->mute(); }

void AudioManager::MusicMuted(bool muted) {
  musicAudioSource->setMute(muted);
  musicAudioSourceMix->setMute(muted);
  if (!muted) musicCarrier()->setVolume(musicVolume);
}

bool AudioManager::AmbientSoundMuted() const { return ambientSoundAudioSource->mute(); }

void AudioManager::AmbientSoundMuted(bool muted) {
  ambientSoundAudioSource->setMute(muted);
  if (!muted) ambientSoundAudioSource->setVolume(ambientSoundVolume);
}

// ---- music --------------------------------------------------------------------------------

void AudioManager::stopFade(engine::RoutineHandle& fade) {
  // An empty handle is skipped, and clearing it afterwards keeps a later call from stopping the
  // same routine twice.
  if (fade) stopRoutine(fade);
  fade = {};
}

void AudioManager::PlayMusic() {
  for (auto* source : {musicAudioSource, musicAudioSourceMix})
    if (source->clip()) source->play();
}

void AudioManager::PlayMusic(engine::AudioClipPtr musicClip) {
  // A fade still running would clear this clip when it ends.
  stopFade(musicFade);
  musicAudioSource->setClip(std::move(musicClip));
  musicAudioSource->play();
  // With the mix source empty, musicCarrier() answers the main source and the next cross-fade goes
  // into the mix source.
  musicAudioSourceMix->setClip(nullptr);
}

void AudioManager::PlayMusic(engine::AudioClipPtr musicClip, float crossFadeTime) {
  // While muted the request is dropped whole: the clip is not remembered, and unmuting goes on
  // with the old one.
  if (MusicMuted()) return;
  stopFade(musicFade);
  musicFade = startRoutine(CrossFadeMusic(std::move(musicClip), crossFadeTime));
}

engine::Routine AudioManager::CrossFadeMusic(engine::AudioClipPtr clip, float crossFadeTime) {
  // The music alternates between the two sources from one cross-fade to the next.
  engine::AudioSource* incoming = musicAudioSourceMix->clip() ? musicAudioSource : musicAudioSourceMix;
  // If a stopped fade left clips on both sources, musicAudioSource is the incoming one and its
  // clip is replaced.
  engine::AudioSource* outgoing = incoming == musicAudioSource ? musicAudioSourceMix : musicAudioSource;
  incoming->setClip(std::move(clip));
  // Silenced before play(), so the new clip cannot sound at the source's old volume.
  incoming->setVolume(0);
  incoming->play();

  for (float t = 0; t < 1;) {
    // At t = 0.25 and a musicVolume of 0.8 the outgoing source is at 0.6 and the incoming one at
    // 0.2.
    outgoing->setVolume((1 - t) * musicVolume);
    incoming->setVolume(t * musicVolume);
    t += fadeStep(crossFadeTime);
    co_await engine::nextFrame();
  }
  // Dropping this clip is what hands the music over: musicCarrier() now finds the incoming source,
  // and this one is free for the next cross-fade.
  outgoing->setClip(nullptr);
  // The fade ends on the setting itself, however long the last frame was.
  incoming->setVolume(musicVolume);
}

void AudioManager::PauseMusic() {
  for (auto* source : {musicAudioSource, musicAudioSourceMix})
    if (source->clip()) source->pause();
}

// The clips stay on their sources, so PlayMusic() without arguments can start them again.
void AudioManager::StopMusic() {
  for (auto* source : {musicAudioSource, musicAudioSourceMix})
    if (source->clip()) source->stop();
}

// ---- ambient ------------------------------------------------------------------------------

void AudioManager::PlayAmbientSound() {
  if (ambientSoundAudioSource->clip()) ambientSoundAudioSource->play();
}

void AudioManager::PlayAmbientSound(engine::AudioClipPtr ambientSoundClip) {
  // A null clip leaves the current ambience and any running fade as they are.
  if (!ambientSoundClip) return;
  stopFade(ambientFade);
  ambientSoundAudioSource->setClip(std::move(ambientSoundClip));
  ambientSoundAudioSource->play();
}

void AudioManager::PlayAmbientSound(engine::AudioClipPtr ambientSoundClip, float crossFadeTime) {
  if (!ambientSoundClip) return;
  stopFade(ambientFade);
  ambientFade = startRoutine(CrossFadeAmbientSound(std::move(ambientSoundClip), crossFadeTime));
}

// There is one ambient source, so the old clip fades out completely before the new one fades in.
// Each half takes half of crossFadeTime: 3 seconds give 1.5 down and 1.5 up.
engine::Routine AudioManager::CrossFadeAmbientSound(engine::AudioClipPtr clip, float crossFadeTime) {
  for (float t = 0; t < 1;) {
    ambientSoundAudioSource->setVolume((1 - t) * ambientSoundVolume);
    t += fadeStep(crossFadeTime);
    co_await engine::nextFrame();
  }
  ambientSoundAudioSource->setClip(std::move(clip));
  ambientSoundAudioSource->play();
  for (float t = 0; t < 1;) {
    ambientSoundAudioSource->setVolume(t * ambientSoundVolume);
    t += fadeStep(crossFadeTime);
    co_await engine::nextFrame();
  }
  // The loop's last write used a t below 1, so the setting itself is written here.
  ambientSoundAudioSource->setVolume(ambientSoundVolume);
}

void AudioManager::PauseAmbientSound() { ambientSoundAudioSource->pause(); }
void AudioManager::StopAmbientSound() { ambientSoundAudioSource->stop(); }

// ---- effects ------------------------------------------------------------------------------

void AudioManager::PlaySoundEffect(engine::AudioClipPtr effectSoundClip, float pitch) {
  if (effectSoundMuted || !effectSoundClip) return;
  // Each effect takes the next source of the pool, cutting off what it still played.
  engine::AudioSource* source = effectSoundAudioSourceList[effectSoundAudioSourcePointer];
  source->setClip(std::move(effectSoundClip));
  // Set every time, since a reused source still has the pitch of its previous effect.
  source->setPitch(pitch);
  source->play();
  // From index 3 the pointer goes to (3 + 1) % 4 = 0, so the fifth effect in a row reuses the
  // first one's source.
  effectSoundAudioSourcePointer = (effectSoundAudioSourcePointer + 1) % kEffectPoolSize;
}

void AudioManager::PlaySoundEffect(const engine::AudioClipPtr& effectSoundClip, engine::GameObject& at) {
  PlaySoundEffect(effectSoundClip, at.transform().position());
}

// Sounds at a position bypass the pool: they cut nothing off, do not move the pointer, and are
// given the volume that is set when they start.
void AudioManager::PlaySoundEffect(const engine::AudioClipPtr& effectSoundClip, engine::Vector3 position) {
  if (effectSoundMuted || !effectSoundClip) return;
  engine::playClipAtPoint(effectSoundClip, position, effectSoundVolume);
}
