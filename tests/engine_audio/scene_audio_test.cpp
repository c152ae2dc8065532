// Sound across scene loads and with the game's clock: the persistent music keeps playing,
// a scene's own sounds end with it, and the time scale does not bend sound.
#include "audio_fixture.h"

#include "engine/audio/play_clip_at_point.h"

namespace {

using test::AudioTest;

// Registers two scenes and starts each test in the first. Scenes are loaded by index in the order
// they were added: 0 is Menu, 1 is Match. The crowd gets its clip but is not started, so a test
// that wants to hear it must call play.
class SceneAudioTest : public AudioTest {
 protected:
  void SetUp() override {
    world.scenes().add("Menu", [](engine::Scene&) {
      auto& crowd = engine::GameObject::create("Crowd").addComponent<engine::AudioSource>();
      crowd.setClip(test::sineClip("crowd", 10));
      crowd.setLoop(true);
    });
    world.scenes().add("Match", [](engine::Scene&) {});
    world.loadNow(0);
  }
};

TEST_F(SceneAudioTest, MusicKeptAcrossLoadsPlaysOnWhileTheOldSceneFallsSilent) {
  auto& music = source("Audio manager");
  engine::keepAcrossLoads(music.gameObject());
  music.setClip(test::sineClip("music", 10));
  music.play();
  auto* crowd = engine::GameObject::find("Crowd")->getComponent<engine::AudioSource>();
  crowd->play();
  engine::playClipAtPoint(test::sineClip("cheer", 10), {0, 0, 0});
  frames(10);
  // The scene changes with the frame that follows, not inside this call.
  world.scenes().load(1);
  frames(1);
  EXPECT_TRUE(music.isPlaying());
  // Ten frames before the load and one with it give 11 * 0.02 = 0.22 s, so the music lost no time
  // to the change.
  EXPECT_NEAR(music.time(), 0.22, 1e-6);
  EXPECT_FALSE(engine::GameObject::find("Crowd"));
  EXPECT_FALSE(engine::GameObject::find(engine::kOneShotObjectName));
  EXPECT_EQ(backend().mixer().voiceCount(), 1u) << "only the music";
}

TEST_F(SceneAudioTest, SoundKeepsRealTimeWhateverTheTimeScale) {
  auto& s = source();
  s.setClip(test::sineClip("tone", 10));
  s.play();
  world.time().timeScale = 0;  // the game stops; sound does not
  frames(10);
  EXPECT_NEAR(s.time(), 0.2, 1e-6);
  world.time().timeScale = 3;
  frames(10);
  // Ten frames add 0.2 s at either scale. If sound followed the game's clock, they would add 0 and
  // then 0.6.
  EXPECT_NEAR(s.time(), 0.4, 1e-6);
}

TEST_F(AudioTest, SoundHoldsWhileTheApplicationIsInTheBackground) {
  auto& music = source("Music");
  auto& paused = source("Paused");
  for (auto* s : {&music, &paused}) {
    s->setClip(test::sineClip("tone", 10));
    s->play();
  }
  frames(5);
  // This source is paused before the application is, so the two pauses overlap and ending the
  // second must not end the first.
  paused.pause();
  world.pause(true);
  frames(10);
  // The ten background frames add nothing: the time is still that of the first five.
  EXPECT_NEAR(music.time(), 0.1, 1e-6);
  EXPECT_TRUE(music.isPlaying()) << "the game still sees its music as playing";
  world.pause(false);
  frames(5);
  EXPECT_NEAR(music.time(), 0.2, 1e-6);
  EXPECT_FALSE(paused.isPlaying()) << "a pause of the game's own outlasts the application's";
  EXPECT_NEAR(paused.time(), 0.1, 1e-6);
}

TEST_F(AudioTest, ASourceDisabledInTheBackgroundPlaysAgainLater) {
  auto& s = source();
  s.setClip(test::sineClip("tone", 10));
  world.pause(true);
  // The source is disabled while the application is paused, so it misses the resume. It must not
  // stay held for that reason once it is enabled and played again.
  s.setEnabled(false);
  world.pause(false);  // not heard by a disabled source
  s.setEnabled(true);
  s.play();
  frames(5);
  EXPECT_NEAR(s.time(), 0.1, 1e-6);
}

}  // namespace
