#pragma once
// The rate of the game's synthesised clips: enough for everything they hold (the whistle's
// partials stay under 9 kHz), and half the mixer's rate, so resampling is exact.
namespace assets::sounds {

inline constexpr int kSoundRate = 24000;

}  // namespace assets::sounds
