// The game's synthesised clips: present, in a sane format, length and level, in the order
// the match sound manager indexes them, and seamless where they loop.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "assets/sounds/game_sounds.h"

namespace {

using assets::sounds::GameSounds;
using assets::sounds::gameSounds;
using engine::AudioClipPtr;

// The largest distance from zero on either side. An empty clip gives 0 and so fails the tests for
// audibility.
float peakOf(const AudioClipPtr& c) {
  float p = 0;
  for (float v : c->samples()) p = std::max(p, std::abs(v));
  return p;
}

float rmsOf(const AudioClipPtr& c) {
  // Summed in double, since adding many small squares in float would lose precision over a long
  // clip. The clip must hold at least one sample.
  double sum = 0;
  for (float v : c->samples()) sum += double(v) * v;
  return static_cast<float>(std::sqrt(sum / c->samples().size()));
}

// Upward zero crossings per second over the clip's first `seconds`.
float crossingRate(const AudioClipPtr& c, float seconds) {
  const auto& s = c->samples();
  size_t end = std::min(s.size(), static_cast<size_t>(seconds * c->sampleRate()));
  int n = 0;
  // A steady tone crosses upwards once per wave, so the rate is close to its pitch in hertz. The
  // count is divided by the full `seconds` even when the clip is shorter, which lowers the result.
  for (size_t i = 1; i < end; ++i) n += s[i - 1] < 0 && s[i] >= 0;
  return n / seconds;
}

// The jump from the last sample to the first, against the largest jump inside the clip.
bool seamless(const AudioClipPtr& c) {
  const auto& s = c->samples();
  float largest = 0;
  // The limit is the clip's own steepest step, so a noisy crowd may have a larger jump at the join
  // than smooth music. The clip must not be empty.
  for (size_t i = 1; i < s.size(); ++i) largest = std::max(largest, std::abs(s[i] - s[i - 1]));
  return std::abs(s.front() - s.back()) <= largest;
}

struct Expected {
  const char* name;
  // A pointer to a member, so the table names the clips without holding them and is applied to the
  // set under test.
  AudioClipPtr GameSounds::*clip;
  float shortest, longest;  // seconds
};

TEST(GameSounds, EveryClipIsMonoAudibleAndOfAPlausibleLength) {
  const GameSounds& s = gameSounds();
  const Expected single[] = {
      {"kick-off whistle", &GameSounds::kickOffWhistle, 0.8f, 1.5f},
      {"play whistle", &GameSounds::playWhistle, 0.2f, 0.7f},
      {"final whistle", &GameSounds::finalWhistle, 1.5f, 3},
      {"pass touch", &GameSounds::pass, 0.05f, 0.3f},
      {"goalkeeper save", &GameSounds::goalkeeperSave, 0.05f, 0.4f},
      {"button click", &GameSounds::buttonClick, 0.02f, 0.15f},
      {"purchase", &GameSounds::purchase, 0.3f, 1.2f},
      {"equip", &GameSounds::equip, 0.2f, 0.8f},
      {"menu music", &GameSounds::menuMusic, 10, 30},
      {"pre-match music", &GameSounds::preMatchMusic, 10, 30},
      {"shop music", &GameSounds::shopMusic, 10, 30},
      {"splash bounce", &GameSounds::splashBounce, 0.05f, 0.4f},
      {"splash chime", &GameSounds::splashChime, 0.3f, 1.5f},
  };
  for (const Expected& e : single) {
    const AudioClipPtr& clip = s.*e.clip;
    // Asserted because the checks below dereference the clip.
    ASSERT_TRUE(clip) << e.name;
    EXPECT_EQ(clip->name(), e.name);
    EXPECT_EQ(clip->channels(), 1) << e.name;
    EXPECT_GE(clip->lengthSeconds(), e.shortest) << e.name;
    EXPECT_LE(clip->lengthSeconds(), e.longest) << e.name;
    EXPECT_GT(peakOf(clip), 0.5f) << e.name;
    EXPECT_LE(peakOf(clip), 0.95f) << e.name << ": headroom for overlapping sounds";
  }
  // These groups are checked for presence and level only; no lengths are laid down for them.
  for (const auto* set : {&s.ballKicks, &s.posts, &s.crowdLoops, &s.goalCheers})
    for (const AudioClipPtr& clip : *set) {
      ASSERT_TRUE(clip);
      EXPECT_GT(peakOf(clip), 0.5f) << clip->name();
      EXPECT_LE(peakOf(clip), 0.95f) << clip->name();
    }
}

TEST(GameSounds, TheMatchListFollowsTheSoundKinds) {
  const GameSounds& s = gameSounds();
  std::vector<std::string> names;
  // A missing clip is written as "none", so a gap shows up at its place in the comparison instead
  // of crashing the test. Position matters, as the list is looked up by index.
  for (const AudioClipPtr& clip : s.matchSounds()) names.push_back(clip ? clip->name() : "none");
  EXPECT_EQ(names,
            (std::vector<std::string>{"kick-off whistle", "post 1", "post 2", "post 3", "play whistle", "ball kick 1",
                                      "ball kick 2", "ball kick 3", "goalkeeper save", "pass touch", "final whistle"}));
  EXPECT_EQ(s.crowdLoopList().size(), 3u);
  EXPECT_EQ(s.goalCheerList()[2]->name(), "goal cheer 3");
}

TEST(GameSounds, BiggerDivisionsHaveLouderCrowds) {
  const GameSounds& s = gameSounds();
  for (const auto* set : {&s.crowdLoops, &s.goalCheers}) {
    // Index 0 is the biggest division, and the loudness must fall strictly from each entry to the
    // next.
    EXPECT_GT(rmsOf((*set)[0]), rmsOf((*set)[1])) << (*set)[0]->name();
    EXPECT_GT(rmsOf((*set)[1]), rmsOf((*set)[2])) << (*set)[1]->name();
  }
}

TEST(GameSounds, LoopsJoinWithoutAClick) {
  const GameSounds& s = gameSounds();
  for (const AudioClipPtr& clip :
       {s.crowdLoops[0], s.crowdLoops[1], s.crowdLoops[2], s.menuMusic, s.preMatchMusic, s.shopMusic})
    EXPECT_TRUE(seamless(clip)) << clip->name();
}

TEST(GameSounds, MusicLoopsAreWholeBars) {
  const GameSounds& s = gameSounds();
  struct Case {
    AudioClipPtr clip;
    float bpm;
  };
  // Eight bars of four beats last 1920 / bpm seconds: about 17.143 at 112, 20 at 96 and 19.2 at
  // 100. A length off by more than a millisecond would let the beat slip at each repeat.
  for (const Case& c : {Case{s.menuMusic, 112}, Case{s.preMatchMusic, 96}, Case{s.shopMusic, 100}})
    EXPECT_NEAR(c.clip->lengthSeconds(), 8 * 4 * 60 / c.bpm, 1e-3) << c.clip->name();
}

TEST(GameSounds, KicksAreLowAndWhistlesHigh) {
  const GameSounds& s = gameSounds();
  // Only the first 0.05 s is measured, so the limit of 600 means fewer than 30 upward crossings in
  // that window.
  for (const AudioClipPtr& kick : s.ballKicks) EXPECT_LT(crossingRate(kick, 0.05f), 600) << kick->name();
  // Half a second of whistle must lie between 2600 and 3200 crossings per second.
  EXPECT_NEAR(crossingRate(s.kickOffWhistle, 0.5f), 2900, 300);
}

TEST(GameSounds, SynthesisRepeatsExactly) {
  GameSounds again = assets::sounds::synthesiseGameSounds();
  const GameSounds& first = gameSounds();
  // Samples are compared exactly, without tolerance, so any noise in the synthesis has to come out
  // the same on each run.
  EXPECT_EQ(again.goalCheers[0]->samples(), first.goalCheers[0]->samples());
  EXPECT_EQ(again.menuMusic->samples(), first.menuMusic->samples());
  // Comparing addresses shows that repeated calls return the same object, not an equal copy.
  EXPECT_EQ(&gameSounds(), &first) << "made once per run";
}

}  // namespace
