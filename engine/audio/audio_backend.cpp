/*
 * Forwards each call to the mixer and describes it to `note`, which a derived backend may override
 * to record it. Opening a channel and starting a voice are noted after the mixer has run, because
 * the id is its result; the other calls are noted first. Callers keep the returned ids to address
 * the channel or voice later.
 */
#include "engine/audio/audio_backend.h"

namespace engine {

using Kind = AudioCall::Kind;

ChannelId AudioBackend::openChannel(const ChannelSettings& settings) {
  ChannelId id = mixer_.openChannel(settings);
  note({.kind = Kind::OpenChannel, .channel = id, .settings = settings});
  return id;
}

void AudioBackend::closeChannel(ChannelId channel) {
  note({.kind = Kind::CloseChannel, .channel = channel});
  mixer_.closeChannel(channel);
}

void AudioBackend::configure(ChannelId channel, const ChannelSettings& settings) {
  note({.kind = Kind::Configure, .channel = channel, .settings = settings});
  mixer_.configure(channel, settings);
}

VoiceId AudioBackend::start(ChannelId channel, const VoiceStart& start) {
  VoiceId id = mixer_.start(channel, start);
  // Fields not named here keep their AudioCall defaults. The clip is noted by name, or as an empty
  // string when there is none, so a record does not depend on the clip staying loaded.
  note({.kind = Kind::Start,
        .channel = channel,
        .voice = id,
        .clip = start.clip ? start.clip->name() : "",
        .volumeScale = start.volumeScale,
        .loop = start.loop,
        .seconds = start.startSeconds});
  return id;
}

void AudioBackend::stop(VoiceId voice) {
  note({.kind = Kind::Stop, .voice = voice});
  mixer_.stop(voice);
}

void AudioBackend::stopChannel(ChannelId channel) {
  note({.kind = Kind::StopChannel, .channel = channel});
  mixer_.stopChannel(channel);
}

void AudioBackend::setLoop(VoiceId voice, bool loop) {
  note({.kind = Kind::SetLoop, .voice = voice, .loop = loop});
  mixer_.setLoop(voice, loop);
}

void AudioBackend::seek(VoiceId voice, double seconds) {
  note({.kind = Kind::Seek, .voice = voice, .seconds = seconds});
  mixer_.seek(voice, seconds);
}

}  // namespace engine
