/*
 * Makes the clips in parallel and keeps one set for the rest of the run. Each job writes a
 * different field of one local GameSounds, which is returned after all jobs have ended;
 * gameSounds() holds the result in a static that C++ initialises once, even when threads race to
 * it.
 */
#include "assets/sounds/game_sounds.h"

#include <future>

#include "assets/sounds/crowd_sounds.h"
#include "assets/sounds/music.h"
#include "assets/sounds/pitch_sounds.h"
#include "assets/sounds/ui_sounds.h"

namespace assets::sounds {

// Positions matter: posts are 1 to 3, kicks 5 to 7, the final whistle 10.
std::vector<engine::AudioClipPtr> GameSounds::matchSounds() const {
  return {kickOffWhistle, posts[0],     posts[1],       posts[2], playWhistle, ballKicks[0],
          ballKicks[1],   ballKicks[2], goalkeeperSave, pass,     finalWhistle};
}

GameSounds synthesiseGameSounds() {
  // Each clip is made on its own thread: the synthesiser shares nothing between sounds, and
  // the longest clip, not their sum, then sets the wait at start.
  std::vector<std::future<void>> jobs;
  // The recipe is copied because make() returns before the job is done; `into` is a reference and
  // must outlive the job.
  auto make = [&jobs](engine::AudioClipPtr& into, auto recipe) {
    jobs.push_back(std::async(std::launch::async, [&into, recipe] { into = recipe(); }));
  };
  GameSounds s;
  for (int i = 0; i < 3; ++i) {
    make(s.ballKicks[i], [i] { return ballKick(i); });
    make(s.posts[i], [i] { return postHit(i); });
    make(s.crowdLoops[i], [i] { return crowdLoop(i + 1); });
    make(s.goalCheers[i], [i] { return goalCheer(i + 1); });
  }
  make(s.kickOffWhistle, kickOffWhistle);
  make(s.playWhistle, playWhistle);
  make(s.finalWhistle, finalWhistle);
  make(s.pass, passTouch);
  make(s.goalkeeperSave, goalkeeperSave);
  make(s.buttonClick, buttonClick);
  make(s.purchase, purchase);
  make(s.equip, equip);
  make(s.menuMusic, menuMusic);
  make(s.preMatchMusic, preMatchMusic);
  make(s.shopMusic, shopMusic);
  make(s.splashBounce, splashBounce);
  make(s.splashChime, splashChime);
  // Waits for every write into `s` and rethrows a recipe's exception here.
  for (auto& job : jobs) job.get();
  return s;
}

const GameSounds& gameSounds() {
  static const GameSounds sounds = synthesiseGameSounds();
  return sounds;
}

}  // namespace assets::sounds
