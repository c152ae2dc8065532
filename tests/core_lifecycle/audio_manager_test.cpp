/*
 * Steps a world by hand and checks which audio source carries which clip, and at what volume,
 * after calls to the audio manager. Music moves between a main and a mix source, ambient sound
 * fades out and in again on one source, and effects rotate through a pool of four. The manager
 * comes from a template registered in the world, so the template must exist before Instance is
 * first called. Fades advance with world.step, which makes their timing repeatable.
 */
#include "core/audio_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/play_clip_at_point.h"
#include "engine/scene/world.h"

namespace {

// Makes a mono clip at 8000 samples a second with a constant level; the default of 2 seconds gives
// 16000 samples.
engine::AudioClipPtr clip(const char* name, float seconds = 2) {
  return engine::AudioClip::fromFloat(name, 8000, 1, std::vector<float>(static_cast<size_t>(8000 * seconds), 0.1f));
}

class AudioManagerTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.02f;

  AudioManagerTest() {
    // Instance builds the manager from this template, so registering it has to come first.
    world.resources().addTemplate("Audio manager", [](engine::GameObject& root) { root.addComponent<AudioManager>(); });
    audio = AudioManager::Instance();
  }
  void seconds(float s, float frame = kFrame) {
    // The small margin absorbs rounding in the running sum of frames. Without it, seconds(1) at
    // 0.02 could take a 51st step and push a fade past the moment being checked.
    for (float t = 0; t < s - 1e-4f; t += frame) world.step(frame);
  }

  engine::World world;
  AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, IsOnePersistentObjectWithSevenSources) {
  ASSERT_NE(audio, nullptr);
  EXPECT_EQ(audio->gameObject().name(), "Audio manager");
  EXPECT_EQ(audio->gameObject().scene(), &world.keptScene());
  // Two sources for music, one for ambient sound and four for effects.
  EXPECT_EQ(audio->gameObject().getComponents<engine::AudioSource>().size(), 7u);
  EXPECT_TRUE(audio->MusicAudioSource()->loop());
  EXPECT_EQ(audio->MusicAudioSource()->priority(), 0);
  EXPECT_EQ(audio->ambientSource()->priority(), 8);
  EXPECT_EQ(audio->effectSource(0)->priority(), 16);
  EXPECT_FALSE(audio->effectSource(0)->loop());
  EXPECT_EQ(AudioManager::Instance(), audio);
}

TEST_F(AudioManagerTest, EffectsTakeThePoolInTurnAndTheFifthCutsTheFirst) {
  std::vector<engine::AudioClipPtr> clips = {clip("1"), clip("2"), clip("3"), clip("4"), clip("5")};
  // After source 3 the pointer wraps to 0, so the fifth clip replaces the first although that one
  // is still playing.
  const int expectedSource[] = {0, 1, 2, 3, 0};
  for (int i = 0; i < 5; ++i) {
    // Before a call the pointer names the source that the next effect will use.
    EXPECT_EQ(audio->effectPointer(), expectedSource[i]);
    audio->PlaySoundEffect(clips[i]);
    EXPECT_EQ(audio->effectSource(expectedSource[i])->clip(), clips[i]);
  }
  EXPECT_EQ(audio->effectPointer(), 1);
  EXPECT_TRUE(audio->effectSource(0)->isPlaying());
  EXPECT_EQ(audio->effectSource(0)->clip()->name(), "5");
}

TEST_F(AudioManagerTest, MutedEffectsPlayNothingInAnyForm) {
  audio->EffectSoundMuted(true);
  audio->PlaySoundEffect(clip("click"));
  audio->PlaySoundEffect(clip("click"), 1.5f);
  audio->PlaySoundEffect(clip("click"), engine::Vector3(1, 2, 3));
  audio->PlaySoundEffect(clip("click"), audio->gameObject());
  // A muted effect must not use up a turn in the pool.
  EXPECT_EQ(audio->effectPointer(), 0);
  for (int i = 0; i < AudioManager::kEffectPoolSize; ++i) EXPECT_FALSE(audio->effectSource(i)->isPlaying());
  // Playing at a position creates a separate one-shot object instead of using the pool, so the
  // pool checks alone would not notice it.
  EXPECT_EQ(engine::GameObject::find(engine::kOneShotObjectName), nullptr);
}

TEST_F(AudioManagerTest, NoClipPlaysNothing) {
  audio->PlaySoundEffect(nullptr);
  audio->PlayAmbientSound(nullptr);
  EXPECT_EQ(audio->effectPointer(), 0);
  EXPECT_EQ(audio->CurrentAmbientSound(), nullptr);
}

struct VolumeCase {
  float set;
  float stored;
};

// AudioManagerTest already derives from Test, so the parameter comes in through WithParamInterface
// and not TestWithParam, which would bring in a second Test base.
class AudioVolumes : public AudioManagerTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(AudioVolumes, AreClampedToTheUnitRange) {
  const VolumeCase c = GetParam();
  audio->MusicVolume(c.set);
  audio->AmbientSoundVolume(c.set);
  audio->EffectSoundVolume(c.set);
  EXPECT_FLOAT_EQ(audio->MusicVolume(), c.stored);
  EXPECT_FLOAT_EQ(audio->AmbientSoundVolume(), c.stored);
  EXPECT_FLOAT_EQ(audio->EffectSoundVolume(), c.stored);
  // A new effect volume reaches the whole pool at once and not just the source whose turn is next.
  for (int i = 0; i < AudioManager::kEffectPoolSize; ++i) EXPECT_FLOAT_EQ(audio->effectSource(i)->volume(), c.stored);
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioVolumes,
                         ::testing::Values(VolumeCase{1.7f, 1}, VolumeCase{-0.2f, 0}, VolumeCase{0.35f, 0.35f},
                                           VolumeCase{0, 0}, VolumeCase{1, 1}));

// A cross-fade takes half the time passed in. With 1.5 the switch comes at 0.75 s: at 0.7 s the
// main source still has its clip, and at 0.8 s it is cleared and the mix source carries the music.
// The next cross-fade goes the other way, back to the main source, and with 2 it is over within
// 1.1 s.
TEST_F(AudioManagerTest, CrossFadesAlternateSourcesAndEndOnTheMusicVolume) {
  audio->MusicVolume(0.6f);
  auto menu = clip("menu"), shop = clip("shop"), match = clip("match");
  audio->PlayMusic(menu);
  audio->PlayMusic(shop, 1.5f);
  seconds(0.7f);
  EXPECT_NE(audio->MusicAudioSource()->clip(), nullptr) << "the fade lasts half of 1.5 s";
  seconds(0.1f);
  EXPECT_EQ(audio->MusicAudioSource()->clip(), nullptr);
  EXPECT_EQ(audio->MusicAudioSourceMix()->clip(), shop);
  EXPECT_FLOAT_EQ(audio->MusicAudioSourceMix()->volume(), 0.6f);
  EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.6f);

  audio->PlayMusic(match, 2);
  seconds(1.1f);
  EXPECT_EQ(audio->MusicAudioSource()->clip(), match);
  EXPECT_EQ(audio->MusicAudioSourceMix()->clip(), nullptr);
  EXPECT_FLOAT_EQ(audio->MusicAudioSource()->volume(), 0.6f);
}

TEST_F(AudioManagerTest, ALongFrameDoesNotLeaveTheIncomingMusicSilent) {
  audio->PlayMusic(clip("menu"), 1.5f);
  // One step of 2 s jumps over the whole 0.75 s fade, so the final volume must be set on
  // completion and not depend on a frame falling inside the fade.
  world.step(2.0f);
  world.step(kFrame);
  EXPECT_FLOAT_EQ(audio->MusicAudioSourceMix()->volume(), 1);
  EXPECT_EQ(audio->MusicAudioSource()->clip(), nullptr);
}

TEST_F(AudioManagerTest, AZeroFadeTimeSwitchesAtOnce) {
  audio->PlayMusic(clip("menu"), 0);
  world.step(kFrame);
  EXPECT_NE(audio->MusicAudioSourceMix()->clip(), nullptr);
  EXPECT_FLOAT_EQ(audio->MusicAudioSourceMix()->volume(), 1);
}

TEST_F(AudioManagerTest, MuteAndVolumeReachTheSourceCarryingTheMusic) {
  audio->PlayMusic(clip("menu"), 1);
  // The fade ends after 0.5 s, so by now the music sits on the mix source, and volume and mute
  // must be applied there.
  seconds(1);
  ASSERT_NE(audio->MusicAudioSourceMix()->clip(), nullptr);
  audio->MusicVolume(0.3f);
  EXPECT_FLOAT_EQ(audio->MusicAudioSourceMix()->volume(), 0.3f);
  audio->MusicMuted(true);
  EXPECT_TRUE(audio->MusicMuted());
  EXPECT_TRUE(audio->MusicAudioSourceMix()->mute());
}

TEST_F(AudioManagerTest, ACrossFadeWhileMutedIsDropped) {
  auto menu = clip("menu");
  audio->PlayMusic(menu);
  audio->MusicMuted(true);
  // The request is discarded, not postponed: a second later the menu music is still current and
  // the mix source is unused.
  audio->PlayMusic(clip("shop"), 1.5f);
  seconds(1);
  EXPECT_EQ(audio->CurrentMusic(), menu);
  EXPECT_EQ(audio->MusicAudioSourceMix()->clip(), nullptr);
}

TEST_F(AudioManagerTest, PlayingAClipRightAfterAFadePutsItOnTheMainSource) {
  audio->PlayMusic(clip("menu"), 1);
  seconds(1);
  auto shop = clip("shop");
  // Playing without a fade time moves the music back to the main source and empties the mix
  // source, wherever the last fade left it.
  audio->PlayMusic(shop);
  EXPECT_EQ(audio->CurrentMusic(), shop);
  EXPECT_EQ(audio->MusicAudioSourceMix()->clip(), nullptr);
}

TEST_F(AudioManagerTest, PlayingAClipDuringAFadeIsNotClearedWhenTheFadeWouldEnd) {
  audio->PlayMusic(clip("menu"), 1);
  // The fade would end at 0.5 s and clear the main source. Playing a clip at 0.2 s must cancel it,
  // or the new clip would be removed from that source 0.3 s later.
  seconds(0.2f);
  auto shop = clip("shop");
  audio->PlayMusic(shop);
  seconds(1);
  EXPECT_EQ(audio->CurrentMusic(), shop);
  EXPECT_TRUE(audio->MusicAudioSource()->isPlaying());
}

TEST_F(AudioManagerTest, UnmutingRestoresTheVolumeAFadeLeftLower) {
  audio->PlayMusic(clip("menu"));
  audio->PlayMusic(clip("shop"), 2);
  // The fade lasts 1 s, so at 0.3 s the main source is already below full volume. Unmuting must
  // set the volume again and not just lift the mute.
  seconds(0.3f);
  audio->MusicMuted(true);
  audio->MusicMuted(false);
  EXPECT_FLOAT_EQ(audio->MusicAudioSource()->volume(), 1);
}

// The time is split in two: with 1, the old clip fades out for 0.5 s, the clips are swapped, and
// the new one fades in for 0.5 s. The checks fall at about 0.3, 0.6 and 1.2 s. The volume getter
// follows the fade, so it reads below 0.8 on the way down.
TEST_F(AudioManagerTest, AmbientCrossFadeFadesOutThenIn) {
  audio->AmbientSoundVolume(0.8f);
  audio->PlayAmbientSound(clip("wind"));
  auto rain = clip("rain");
  audio->PlayAmbientSound(rain, 1);
  seconds(0.3f);
  EXPECT_LT(audio->AmbientSoundVolume(), 0.8f);
  EXPECT_NE(audio->CurrentAmbientSound(), rain);
  seconds(0.3f);
  EXPECT_EQ(audio->CurrentAmbientSound(), rain);
  seconds(0.6f);
  EXPECT_FLOAT_EQ(audio->AmbientSoundVolume(), 0.8f);
}

}  // namespace
