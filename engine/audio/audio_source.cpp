/*
 * Translates a source's state into calls on one backend channel, held from onCreate() to
 * onDestroy(). Setters store their value first and then send the whole settings through
 * configureChannel(), so they also work before the channel exists. The clip plays as a voice
 * remembered in clipVoice_, where 0 means none; one-shots share the channel but their voices are
 * not kept, so only stopping the channel ends them early.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

// Out-of-range values are clamped; a value that is not a number keeps the old one.
float checked(float value, float low, float high, float current, const char* what) {
  // Tested first because clamp would hand NaN straight back.
  if (std::isnan(value)) {
    log::warning(std::string("audio source ") + what + " is not a number: kept at " + std::to_string(current));
    return current;
  }
  return std::clamp(value, low, high);
}

}  // namespace

ChannelSettings AudioSource::channelSettings() const {
  // The game's pause and the application's are kept apart and joined only here, so a source the
  // game paused stays paused when the application resumes.
  return {volume_, pitch_, mute_, paused_ || applicationPaused_, priority_};
}

void AudioSource::onCreate() {
  backend_ = &world().system<AudioSystem>().backend();
  channel_ = backend_->openChannel(channelSettings());
}

void AudioSource::onDisable() {
  stop();
  if (applicationPaused_) {  // a disabled source hears no resume
    applicationPaused_ = false;
    configureChannel();
  }
}

void AudioSource::onPause(bool paused) {
  applicationPaused_ = paused;
  configureChannel();
}

void AudioSource::onDestroy() {
  if (!backend_) return;
  backend_->closeChannel(channel_);
  backend_ = nullptr;
  channel_ = clipVoice_ = 0;
}

bool AudioSource::ready(const char* operation) const {
  if (backend_ && isActiveAndEnabled()) return true;
  log::warning("audio source on '" + gameObject().name() + "' is not active: " + operation + " ignored");
  return false;
}

void AudioSource::configureChannel() {
  if (backend_) backend_->configure(channel_, channelSettings());
}

// startAt_ serves one start only: after setTime(2) on a stopped source, play() begins at 2 s and
// the play after that at 0.
void AudioSource::startClip() {
  clipVoice_ = clip_ ? backend_->start(channel_, {clip_, 1, loop_, startAt_}) : 0;
  startAt_ = 0;
}

void AudioSource::setClip(AudioClipPtr clip) {
  if (clip == clip_) return;
  clip_ = std::move(clip);
  startAt_ = 0;
  // Stops the clip's voice alone; one-shots on the channel go on.
  if (backend_ && clipVoice_) backend_->stop(clipVoice_);
  clipVoice_ = 0;
}

void AudioSource::play() {
  if (!ready("play")) return;
  if (paused_) {
    paused_ = false;
    configureChannel();
    // Without a position there is no voice to resume, for instance after setClip() during the
    // pause, and the clip starts below instead.
    if (backend_->position(clipVoice_)) return;  // resumed where it was paused
  } else if (clipVoice_) {
    backend_->stop(clipVoice_);
  }
  startClip();
}

void AudioSource::pause() {
  if (!backend_ || paused_) return;
  paused_ = true;
  configureChannel();
}

void AudioSource::unPause() {
  if (!backend_ || !paused_) return;
  paused_ = false;
  configureChannel();
}

void AudioSource::stop() {
  startAt_ = 0;
  if (!backend_) return;
  backend_->stopChannel(channel_);
  clipVoice_ = 0;
  // Lifts the pause too, or a one-shot played after stop() would join a paused channel.
  if (paused_) {
    paused_ = false;
    configureChannel();
  }
}

void AudioSource::playOneShot(AudioClipPtr clip, float volumeScale) {
  if (!clip || !ready("playOneShot")) return;
  backend_->start(channel_, {std::move(clip), checked(volumeScale, 0, 1, 1, "one-shot volume"), false, 0});
}

bool AudioSource::isPlaying() const { return backend_ && !paused_ && backend_->sounding(channel_); }

double AudioSource::time() const {
  if (backend_)
    if (auto at = backend_->position(clipVoice_)) return *at;
  return startAt_;
}

// The range depends on the current clip, so set the clip first: without one every time becomes 0,
// and in a 3 s clip 5 becomes 3. setClip() also clears a stored start.
void AudioSource::setTime(double seconds) {
  double length = clip_ ? clip_->lengthSeconds() : 0;
  seconds = std::isnan(seconds) ? 0 : std::clamp(seconds, 0.0, length);
  if (backend_ && backend_->position(clipVoice_))
    backend_->seek(clipVoice_, seconds);
  else
    startAt_ = seconds;
}

void AudioSource::setVolume(float volume) {
  volume_ = checked(volume, 0, 1, volume_, "volume");
  configureChannel();
}

void AudioSource::setPitch(float pitch) {
  pitch_ = checked(pitch, 0, kMaxPitch, pitch_, "pitch");
  configureChannel();
}

void AudioSource::setLoop(bool loop) {
  loop_ = loop;
  // Reaches a voice already playing; a later one takes loop_ in startClip().
  if (backend_ && clipVoice_) backend_->setLoop(clipVoice_, loop);
}

void AudioSource::setMute(bool mute) {
  mute_ = mute;
  configureChannel();
}

void AudioSource::setPriority(int priority) {
  priority_ = std::clamp(priority, 0, kLowestPriority);
  configureChannel();
}

void AudioSource::setSpatialBlend(float blend) { spatialBlend_ = checked(blend, 0, 1, spatialBlend_, "spatial blend"); }

}  // namespace engine
