/*
 * Covers sounds played at a point in the world with no source of the caller's own. Each call makes
 * a temporary object with an audio source, and the tests find it by its shared name. The object
 * must last as long as its clip, then disappear and give back its channel. With no clip, no object
 * is made.
 */
#include "audio_fixture.h"

#include "engine/audio/play_clip_at_point.h"

namespace {

using test::AudioTest;

TEST_F(AudioTest, AOneOffSoundAtAPointRemovesItselfWhenDone) {
  engine::playClipAtPoint(test::constantClip("cheer", 0.1f, 0.5f), {1, 2, 3}, 0.4f);
  engine::GameObject* temporary = engine::GameObject::find(engine::kOneShotObjectName);
  ASSERT_TRUE(temporary);
  EXPECT_EQ(temporary->transform().position(), engine::Vector3(1, 2, 3));
  auto* s = temporary->getComponent<engine::AudioSource>();
  ASSERT_TRUE(s);
  EXPECT_FLOAT_EQ(s->volume(), 0.4f);
  EXPECT_TRUE(s->isPlaying());
  backend().setRecording(true);
  frames(4);
  EXPECT_TRUE(engine::GameObject::find(engine::kOneShotObjectName)) << "still sounding after 0.08 s";
  // The clip's 0.5 at volume 0.4 gives 0.2.
  EXPECT_NEAR(test::peak(backend().recorded()), 0.2f, 1e-6);
  // Six frames are 0.12 s. The clip ends at 0.1 s, which leaves a frame for the object to be
  // removed.
  frames(2);
  EXPECT_FALSE(engine::GameObject::find(engine::kOneShotObjectName));
  EXPECT_EQ(backend().mixer().channelCount(), 0u);
}

TEST_F(AudioTest, AOneOffSoundWithoutAClipMakesNothing) {
  engine::playClipAtPoint(nullptr, {0, 0, 0});
  EXPECT_FALSE(engine::GameObject::find(engine::kOneShotObjectName));
}

TEST_F(AudioTest, OneOffSoundsOverlapAndLeaveWithTheirScene) {
  // The clips last 10 s, so none can end by itself during the test. Each call adds its own voice
  // instead of replacing the last, and 3 * 0.1 gives the peak of 0.3 below.
  for (int i = 0; i < 3; ++i) engine::playClipAtPoint(test::constantClip("clap", 10, 0.1f), {0, 0, 0});
  EXPECT_EQ(backend().mixer().voiceCount(), 3u);
  EXPECT_NEAR(test::peak(backend().render(10)), 0.3f, 1e-6);
  for (auto* s : engine::findObjectsOfType<engine::AudioSource>()) engine::destroy(s->gameObject());
  frames(1);
  frames(1);  // the system forgets the removed sources without touching them
  EXPECT_EQ(backend().mixer().channelCount(), 0u);
}

}  // namespace
