#pragma once
// A one-off sound at a point: a temporary object with its own source, removed once the
// clip has played.
#include "engine/audio/audio_clip.h"
#include "engine/math/vector3.h"

namespace engine {

inline constexpr const char* kOneShotObjectName = "One shot audio";

// Nothing happens for a clip that is none. `volume` is clamped to [0, 1].
void playClipAtPoint(const AudioClipPtr& clip, Vector3 position, float volume = 1);

}  // namespace engine
