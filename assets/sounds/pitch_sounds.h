#pragma once
// The sounds of the ball and the referee: kicks, a pass touch, a goalkeeper's save, the
// ball on the post, and whistles.
#include "engine/audio/audio_clip.h"

namespace assets::sounds {

engine::AudioClipPtr ballKick(int variant);  // variant 0 to 2
engine::AudioClipPtr passTouch();
engine::AudioClipPtr goalkeeperSave();
engine::AudioClipPtr postHit(int variant);  // variant 0 to 2
// One long blast to start, a short one for a play, short-short-long at the end.
engine::AudioClipPtr kickOffWhistle();
engine::AudioClipPtr playWhistle();
engine::AudioClipPtr finalWhistle();

}  // namespace assets::sounds
