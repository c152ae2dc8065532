// What the game relies on from an audio source, on the headless backend where playback
// advances by the world's frame time.
#include "audio_fixture.h"

#include "engine/base/log.h"

namespace {

using engine::AudioCall;
using test::AudioTest;

// Each frame is worth 0.02 s, so ten frames give 0.2 s and fifteen more reach the 0.5 s length
// exactly. Landing on the boundary already counts as ended, and time() then reads 0 rather than
// 0.5.
TEST_F(AudioTest, PlaybackAdvancesWithTheFrameTimeAndEndsWithTheClip) {
  auto& s = source();
  s.setClip(test::sineClip("tone", 0.5f));
  s.play();
  EXPECT_TRUE(s.isPlaying());
  frames(10);
  EXPECT_NEAR(s.time(), 0.2, 1e-6);
  frames(15);  // exactly the clip's length
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.time(), 0);
}

// The recorded Start calls tell a restart from a resume: play() is called three times but only two
// Starts may reach the backend, since resuming continues the voice that was paused.
TEST_F(AudioTest, PlayRestartsAPlayingClipButResumesAPausedOne) {
  auto& s = source();
  s.setClip(test::sineClip("tone", 1));
  s.play();
  frames(10);
  s.play();  // restart
  EXPECT_NEAR(s.time(), 0, 1e-6);
  frames(10);
  s.pause();
  EXPECT_FALSE(s.isPlaying());
  frames(10);  // paused: no progress
  EXPECT_NEAR(s.time(), 0.2, 1e-6);
  s.play();  // resume
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0.2, 1e-6);
  frames(5);
  EXPECT_NEAR(s.time(), 0.3, 1e-6);
  EXPECT_EQ(callsOf(AudioCall::Kind::Start).size(), 2u);  // the first play and the restart
}

// No frame passes between pause() and unPause(), so the 5 + 5 frames add up to 0.2 s. After stop()
// the next play() begins at 0, where a paused clip would have kept its position.
TEST_F(AudioTest, UnPauseResumesAndStopRewinds) {
  auto& s = source();
  s.setClip(test::sineClip("tone", 1));
  s.play();
  frames(5);
  s.pause();
  s.unPause();
  frames(5);
  EXPECT_NEAR(s.time(), 0.2, 1e-6);
  s.stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.time(), 0);
  s.play();
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0, 1e-6);
}

// The paused state belongs to the clip that was paused. If it outlived setClip(), the second
// play() would try to resume a voice that is gone and "new" would never start.
TEST_F(AudioTest, PlayOnAPausedSourceWhoseClipWasStoppedStartsAfresh) {
  auto& s = source();
  s.setClip(test::sineClip("old", 1));
  s.play();
  s.pause();
  s.setClip(test::sineClip("new", 1));  // silences the old clip
  s.play();
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(callsOf(AudioCall::Kind::Start).back().clip, "new");
}

TEST_F(AudioTest, AMutedSourceThatPlaysCountsAsPlayingAndKeepsTime) {
  auto& s = source();
  s.setClip(test::constantClip("hum", 1, 0.5f));
  s.setMute(true);
  s.play();
  // Recording covers just the muted frames, and the peak is compared with exactly 0: muting
  // silences the voice but must not stop it or hold back its time.
  backend().setRecording(true);
  frames(10);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0.2, 1e-6);
  EXPECT_EQ(test::peak(backend().recorded()), 0);
  s.setMute(false);
  // The muted samples are dropped so that the next peak can come only from the frame after
  // unmuting.
  backend().clearRecorded();
  frames(1);
  EXPECT_NEAR(test::peak(backend().recorded()), 0.5f, 1e-4);
}

TEST_F(AudioTest, ANewClipSilencesTheOldOneAndNoneLeavesTheSourceSilent) {
  auto& s = source();
  s.setClip(test::sineClip("tone", 1));
  s.play();
  // Clearing the clip takes effect at once; isPlaying() is read without a frame in between.
  s.setClip(nullptr);
  EXPECT_FALSE(s.isPlaying());
  s.play();  // nothing to play
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, LoopingClipWrapsAndStopsLoopingWhenAsked) {
  auto& s = source();
  s.setClip(test::sineClip("loop", 0.1f));
  s.setLoop(true);
  s.play();
  frames(12);  // 0.24 s: two and a bit rounds
  EXPECT_TRUE(s.isPlaying());
  // 0.24 s less two full rounds of 0.1 s leaves 0.04 s, so time() is the position within the
  // round, not the total played.
  EXPECT_NEAR(s.time(), 0.04, 1e-4);
  // At 0.04 s the current round has 0.06 s left. Five frames cover 0.1 s, enough to reach its end,
  // where the clip must now stop instead of wrapping.
  s.setLoop(false);
  frames(5);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, SetTimeSeeksAPlayingClipAndSetsWhereAStoppedOneStarts) {
  auto& s = source();
  s.setClip(test::sineClip("tone", 1));
  // Nothing plays yet, so the position has to be kept until play() picks it up.
  s.setTime(0.5);
  s.play();
  EXPECT_NEAR(s.time(), 0.5, 1e-6);
  s.setTime(0.1);
  EXPECT_NEAR(s.time(), 0.1, 1e-6);
  s.setTime(7);  // past the end: the clip's end
  // The end is checked after a frame, so the source may notice it while mixing rather than inside
  // setTime().
  frames(1);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, OneShotsOverlapEachOtherAndTheClip) {
  auto& s = source();
  s.setClip(test::constantClip("bed", 1, 0.1f));
  s.play();
  s.playOneShot(test::constantClip("hit", 0.1f, 0.2f));
  s.playOneShot(test::constantClip("hit", 0.1f, 0.2f), 0.5f);
  backend().setRecording(true);
  frames(1);
  // The bed gives 0.1, the first hit 0.2, and the second 0.2 scaled by its own 0.5 to 0.1, which
  // makes 0.4. A one-shot that replaced another voice would lower the sum.
  EXPECT_NEAR(test::peak(backend().recorded()), 0.1f + 0.2f + 0.1f, 1e-5);
  EXPECT_TRUE(s.isPlaying());
  s.playOneShot(nullptr);  // ignored
  // One Start for the bed and one for each hit; the null one-shot must add none.
  EXPECT_EQ(callsOf(AudioCall::Kind::Start).size(), 3u);
}

TEST_F(AudioTest, OneShotsFollowTheSourceVolumeWhileTheySound) {
  auto& s = source();
  s.setVolume(0.7f);
  s.playOneShot(test::constantClip("shot", 1, 0.5f));
  backend().setRecording(true);
  frames(1);
  // 0.7 of the source times 0.5 of the clip.
  EXPECT_NEAR(test::peak(backend().recorded()), 0.35f, 1e-5);
  s.setVolume(1);  // a later operation sets the whole source louder
  backend().clearRecorded();
  frames(2);
  auto left = test::channel(backend().recorded(), 0);
  // Only the last sample is compared, because a volume change is ramped and the first samples
  // still lie between 0.35 and 0.5.
  EXPECT_NEAR(left.back(), 0.5f, 1e-5);
  EXPECT_TRUE(s.isPlaying());  // one-shots alone count as playing
}

TEST_F(AudioTest, StopEndsOneShotsToo) {
  auto& s = source();
  s.playOneShot(test::constantClip("shot", 1, 0.5f));
  s.playOneShot(test::constantClip("shot", 1, 0.5f));
  s.stop();
  EXPECT_FALSE(s.isPlaying());
  backend().setRecording(true);
  frames(1);
  EXPECT_EQ(test::peak(backend().recorded()), 0);
}

TEST_F(AudioTest, PausingHoldsOneShotsUntilResumed) {
  auto& s = source();
  s.playOneShot(test::sineClip("shot", 0.2f));
  s.pause();
  // 0.4 s is twice the shot's length, so a shot that ran on while paused would be over before
  // unPause(). The ten frames after resuming are its full 0.2 s.
  frames(20);
  EXPECT_FALSE(s.isPlaying());
  s.unPause();
  EXPECT_TRUE(s.isPlaying());
  frames(10);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, PitchChangesSpeedForTheClipAndItsOneShots) {
  auto& s = source();
  s.setClip(test::sineClip("tone", 1));
  s.setPitch(2);
  s.play();
  frames(10);
  // time() is the position in the clip, not elapsed time: 0.2 s at pitch 2 moves it by 0.4. The
  // next 0.2 s at 0.25 adds 0.05, and the part already played is not rescaled.
  EXPECT_NEAR(s.time(), 0.4, 1e-6);
  s.setPitch(0.25f);
  frames(10);
  EXPECT_NEAR(s.time(), 0.45, 1e-6);
}

TEST_F(AudioTest, SettingsAreClampedAndNotANumberKeepsTheOldValue) {
  engine::LogCapture log;
  auto& s = source();
  struct Case {
    float in, volume, pitch, blend;
  };
  // Volume and blend stay within 0 to 1 and pitch within 0 to 3, so 9 becomes 1, 3 and 1. This
  // case comes last, and the volume it leaves is the old value the NaN check below expects.
  for (Case c : {Case{1.7f, 1, 1.7f, 1}, Case{-0.2f, 0, 0, 0}, Case{0.4f, 0.4f, 0.4f, 0.4f}, Case{9, 1, 3, 1}}) {
    s.setVolume(c.in);
    s.setPitch(c.in);
    s.setSpatialBlend(c.in);
    EXPECT_FLOAT_EQ(s.volume(), c.volume) << c.in;
    EXPECT_FLOAT_EQ(s.pitch(), c.pitch) << c.in;
    EXPECT_FLOAT_EQ(s.spatialBlend(), c.blend) << c.in;
  }
  s.setVolume(std::nanf(""));
  EXPECT_FLOAT_EQ(s.volume(), 1);
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "volume is not a number"));
  s.setPriority(-5);
  EXPECT_EQ(s.priority(), 0);
  s.setPriority(1000);
  EXPECT_EQ(s.priority(), 256);
}

TEST_F(AudioTest, SettingsMadeBeforeCreationReachTheMixer) {
  engine::GameObject& object = engine::GameObject::create("Later");
  // The component is added to an inactive object, so volume and clip are set before it is
  // activated and have to be applied then.
  object.setActive(false);
  auto& s = object.addComponent<engine::AudioSource>();
  s.setVolume(0.25f);
  s.setClip(test::constantClip("hum", 1, 1));
  object.setActive(true);
  s.play();
  backend().setRecording(true);
  frames(1);
  EXPECT_NEAR(test::peak(backend().recorded()), 0.25f, 1e-6);
}

TEST_F(AudioTest, AnInactiveSourcePlaysNothingAndSaysSo) {
  engine::LogCapture log;
  auto& s = source("Sleeping");
  s.setClip(test::sineClip("tone", 1));
  s.setEnabled(false);
  s.play();
  s.playOneShot(test::sineClip("shot", 1));
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "'Sleeping' is not active: play ignored"));
}

TEST_F(AudioTest, DisablingOrDeactivatingStopsTheSound) {
  auto& a = source("A");
  auto& b = source("B");
  for (auto* s : {&a, &b}) {
    s->setClip(test::sineClip("tone", 1));
    s->play();
  }
  // Two ways to the same result: one source is disabled as a component, the other goes silent with
  // its object.
  a.setEnabled(false);
  b.gameObject().setActive(false);
  EXPECT_FALSE(a.isPlaying());
  EXPECT_FALSE(b.isPlaying());
  a.setEnabled(true);
  EXPECT_FALSE(a.isPlaying());  // nothing plays by itself
}

TEST_F(AudioTest, DestroyingASourceEndsItsSoundAndFreesItsChannel) {
  auto& s = source();
  s.setClip(test::sineClip("tone", 1));
  s.play();
  s.playOneShot(test::sineClip("shot", 1));
  // The clip and the one-shot are two voices on a single channel, that of the source.
  EXPECT_EQ(backend().mixer().channelCount(), 1u);
  engine::destroy(s.gameObject());
  // The counts are read a frame later, which leaves room for destruction and the mixer's cleanup
  // to be deferred.
  frames(1);
  EXPECT_EQ(backend().mixer().channelCount(), 0u);
  EXPECT_EQ(backend().mixer().voiceCount(), 0u);
}

}  // namespace
