/*
 * Checks how the match sounds choose their clip, volume and source, and how a fade-out ends. Each
 * test has its own world, in which placeManager sets the effects setting, wires one object with
 * two sources and numbered clips, and steps once so that it starts. The tests then call the play
 * methods and read the sources back. Whistles, kicks, posts and goals share one source, so each
 * call's volume replaces the last, while the crowd loops on the other.
 */
#include "core/sfx_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/audio_manager.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace {

// One second of sound (8000 samples at 8000 a second), longer than the fade-out tests run.
engine::AudioClipPtr clip(const std::string& name) {
  return engine::AudioClip::fromFloat(name, 8000, 1, std::vector<float>(8000, 0.1f));
}

// Names count from 0, so the third crowd clip is "crowd2".
std::vector<engine::AudioClipPtr> clips(const std::string& prefix, int n) {
  std::vector<engine::AudioClipPtr> out;
  for (int i = 0; i < n; ++i) out.push_back(clip(prefix + std::to_string(i)));
  return out;
}

class SFXManagerTest : public ::testing::Test {
 protected:
  SFXManagerTest() {
    world.resources().addTemplate("Audio manager", [](engine::GameObject& root) { root.addComponent<AudioManager>(); });
  }
  // The scene's sound object; its start takes the effects setting.
  SFXManager& placeManager(bool effectsMuted) {
    // Has to precede the step below, in which the new object starts and reads this setting.
    AudioManager::Instance()->EffectSoundMuted(effectsMuted);
    auto& object = engine::GameObject::create("SFX");
    auto& sfx = object.addComponent<SFXManager>();
    sfx.backgroundSource = &object.addComponent<engine::AudioSource>();
    sfx.sfxSource = &object.addComponent<engine::AudioSource>();
    sfx.sfxList = clips("sfx", SFXManager::kSoundTypeCount);
    sfx.backgroundCrowds = clips("crowd", 3);
    sfx.crowdGoals = clips("goal", 3);
    // Sources and lists are filled by now, so the start finds them complete.
    world.step(0.02f);
    return sfx;
  }

  engine::World world;
};

TEST_F(SFXManagerTest, WithEffectsMutedNothingPlaysAndBothSourcesStaySilent) {
  SFXManager& sfx = placeManager(true);
  EXPECT_FALSE(sfx.playSfx);
  sfx.PlayBackgroundCrowd(1);
  sfx.PlaySFX(SFXManager::SoundType::WHISTLE_PLAY);
  sfx.PlayBallKick();
  sfx.PlayStick();
  sfx.PlayGoal(2);
  EXPECT_FALSE(sfx.backgroundSource->isPlaying());
  EXPECT_FALSE(sfx.sfxSource->isPlaying());
  EXPECT_FLOAT_EQ(sfx.backgroundSource->volume(), 0);
  EXPECT_FLOAT_EQ(sfx.sfxSource->volume(), 0);
}

TEST_F(SFXManagerTest, TheDrawOfKicksAndPostsIsMadeEvenWhenSilent) {
  SFXManager& sfx = placeManager(true);
  // One scripted number for the kick and one for the post. None left over means both draws were
  // made, so muting does not shift the random sequence for later draws.
  world.random().script({1, 2});
  sfx.PlayBallKick();
  sfx.PlayStick();
  EXPECT_EQ(world.random().scriptedLeft(), 0u);
}

TEST_F(SFXManagerTest, EachSoundSetsTheVolumeOfTheSharedSource) {
  SFXManager& sfx = placeManager(false);
  sfx.PlayBallKick();
  EXPECT_FLOAT_EQ(sfx.sfxSource->volume(), 0.7f);
  sfx.PlaySFX(SFXManager::SoundType::PASS);
  EXPECT_FLOAT_EQ(sfx.sfxSource->volume(), 1);
  sfx.PlayGoal(1);
  EXPECT_FLOAT_EQ(sfx.sfxSource->volume(), 0.6f);
  EXPECT_TRUE(sfx.sfxSource->isPlaying());
}

TEST_F(SFXManagerTest, AThirdDivisionClubGetsTheThirdCrowd) {
  SFXManager& sfx = placeManager(false);
  // Divisions count from 1 and clips from 0: division 3 takes index 2.
  sfx.PlayBackgroundCrowd(3);
  EXPECT_EQ(sfx.backgroundSource->clip()->name(), "crowd2");
  EXPECT_TRUE(sfx.backgroundSource->loop());
  EXPECT_FLOAT_EQ(sfx.backgroundSource->volume(), 0.5f);
}

TEST_F(SFXManagerTest, ADivisionOutsideTheListsPlaysNothingAndSaysSo) {
  SFXManager& sfx = placeManager(false);
  engine::LogCapture log;
  // 0 and 4 lie just outside the valid divisions 1 to 3, one on each side.
  sfx.PlayBackgroundCrowd(0);
  sfx.PlayGoal(4);
  EXPECT_FALSE(sfx.backgroundSource->isPlaying());
  EXPECT_FALSE(sfx.sfxSource->isPlaying());
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "crowdGoals"));
}

TEST_F(SFXManagerTest, AFadeOutStopsEveryOneShotAndRestoresTheVolume) {
  SFXManager& sfx = placeManager(false);
  sfx.PlayGoal(1);
  sfx.FadeOutSound();
  world.step(0.02f);
  world.step(0.02f);
  EXPECT_LT(sfx.sfxSource->volume(), 0.6f);
  // With the steps above this makes about 0.64 seconds, less than the one-second clip, so the
  // source stopped because of the fade and not because the clip ran out.
  for (int i = 0; i < 30; ++i) world.step(0.02f);
  EXPECT_FALSE(sfx.sfxSource->isPlaying());
  EXPECT_FLOAT_EQ(sfx.sfxSource->volume(), 1);
}

TEST_F(SFXManagerTest, AFadeOutOfZeroDurationEndsWithoutDividingByZero) {
  SFXManager& sfx = placeManager(false);
  sfx.fadeOutDuration = 0;
  sfx.PlayGoal(1);
  sfx.FadeOutSound();
  world.step(0.02f);
  // A zero duration could give 0/0, and a NaN volume would slip past ordinary comparisons, hence
  // the explicit check.
  EXPECT_FALSE(std::isnan(sfx.sfxSource->volume()));
  world.step(0.02f);
  world.step(0.02f);
  EXPECT_FALSE(sfx.sfxSource->isPlaying());
  EXPECT_FLOAT_EQ(sfx.sfxSource->volume(), 1);
}

}  // namespace
