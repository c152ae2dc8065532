#pragma once
// The menus' sounds: the button click, a purchase, equipping an item, and the splash
// screen's sounds (made high and short: the splash plays them at a quarter to two fifths
// of their speed, which brings them down to where they belong).
#include "engine/audio/audio_clip.h"

namespace assets::sounds {

engine::AudioClipPtr buttonClick();
engine::AudioClipPtr purchase();
engine::AudioClipPtr equip();
engine::AudioClipPtr splashBounce();
engine::AudioClipPtr splashChime();

}  // namespace assets::sounds
