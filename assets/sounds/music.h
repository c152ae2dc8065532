#pragma once
// The menus' music loops: the main menu's, the pre-match panel's and the shop's.
#include "engine/audio/audio_clip.h"

namespace assets::sounds {

engine::AudioClipPtr menuMusic();
engine::AudioClipPtr preMatchMusic();
engine::AudioClipPtr shopMusic();

}  // namespace assets::sounds
