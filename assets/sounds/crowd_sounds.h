#pragma once
// The crowds of the three divisions: a seamless murmur loop and a goal cheer each. The
// first division's crowd is the biggest and loudest, the third's a thin, nearer one in
// which single voices and claps stand out.
#include "engine/audio/audio_clip.h"

namespace assets::sounds {

engine::AudioClipPtr crowdLoop(int division);  // division 1 to 3
engine::AudioClipPtr goalCheer(int division);  // division 1 to 3

}  // namespace assets::sounds
