#pragma once
// Every clip of the game, synthesised once on first use and shared by all scenes after.
#include <array>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace assets::sounds {

struct GameSounds {
  // Pitch.
  std::array<engine::AudioClipPtr, 3> ballKicks;
  std::array<engine::AudioClipPtr, 3> posts;
  engine::AudioClipPtr kickOffWhistle, playWhistle, finalWhistle;
  engine::AudioClipPtr pass, goalkeeperSave;
  // Crowds, by division - 1.
  std::array<engine::AudioClipPtr, 3> crowdLoops;
  std::array<engine::AudioClipPtr, 3> goalCheers;
  // Menus.
  engine::AudioClipPtr buttonClick, purchase, equip;
  engine::AudioClipPtr menuMusic, preMatchMusic, shopMusic;
  engine::AudioClipPtr splashBounce, splashChime;

  // The match sound manager's clip list, in the order of its sound kinds: match start,
  // three posts, play whistle, three shots, goalkeeper save, pass, match end.
  std::vector<engine::AudioClipPtr> matchSounds() const;
  std::vector<engine::AudioClipPtr> crowdLoopList() const { return {crowdLoops.begin(), crowdLoops.end()}; }
  std::vector<engine::AudioClipPtr> goalCheerList() const { return {goalCheers.begin(), goalCheers.end()}; }
};

// Synthesises every clip (each call makes them anew).
GameSounds synthesiseGameSounds();
// The clips of this run, made on the first call.
const GameSounds& gameSounds();

}  // namespace assets::sounds
