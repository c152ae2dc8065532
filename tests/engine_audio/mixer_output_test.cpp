// The mixed output of known clips: level, length, pitch, channels, limits.
#include "audio_fixture.h"

namespace {

using test::AudioTest;

// Upward zero crossings: the number of whole cycles of a tone.
int cycles(const std::vector<float>& s, size_t to) {
  int n = 0;
  // Starts at 1 because each sample is compared with the one before; `to` must not exceed the
  // vector's size. A tone that begins on its rise has no negative sample before it, so that cycle
  // goes uncounted and 500 cycles may give 499. The callers allow a difference of 1.
  for (size_t i = 1; i < to; ++i)
    if (s[i - 1] < 0 && s[i] >= 0) ++n;
  return n;
}

TEST_F(AudioTest, AKnownToneComesOutAtItsLevelLengthAndFrequency) {
  // 0.5 s of 1 kHz at amplitude 0.8, made at 24 kHz, through a source at volume 0.5.
  auto& s = source();
  s.setClip(test::sineClip("tone", 0.5f, 1000, 0.8f, 24000));
  s.setVolume(0.5f);
  // Recording starts before play() so that the first sample of the tone is captured.
  backend().setRecording(true);
  s.play();
  frames(50);  // one second
  const auto& out = backend().recorded();
  // 48000 frames with two interleaved samples each.
  ASSERT_EQ(out.size(), 48000u * 2);
  for (int side : {0, 1}) {
    auto c = test::channel(out, side);
    // Resampling from 24 kHz to 48 kHz must keep the duration: 12000 clip frames become 24000
    // output frames, 500 cycles of 1 kHz, with a peak of 0.8 * 0.5 = 0.4. The silence check begins
    // two frames late to match the tolerance on the length.
    size_t length = test::soundingFrames(c);
    EXPECT_NEAR(static_cast<double>(length), 24000, 2) << "half a second at 48 kHz";
    EXPECT_NEAR(test::peak(c), 0.4f, 0.002f);
    EXPECT_NEAR(test::rms(c, 0, 24000), 0.4f / std::sqrt(2.0f), 0.002f);
    EXPECT_NEAR(cycles(c, length), 500, 1);
    EXPECT_EQ(test::peak(std::vector<float>(c.begin() + 24002, c.end())), 0) << "silence after the clip";
  }
}

TEST_F(AudioTest, PitchScalesLengthAndFrequencyTogether) {
  struct Case {
    float pitch;
    double frames;  // of output at 48 kHz
  };
  // The clip holds 500 cycles in 0.5 s. At pitch 2 they pass in 12000 frames and at 0.5 in 48000,
  // so the length changes while the cycle count stays.
  for (Case c : {Case{2, 12000}, Case{0.5f, 48000}, Case{1, 24000}}) {
    auto& s = source();
    s.setClip(test::sineClip("tone", 0.5f, 1000));
    s.setPitch(c.pitch);
    s.play();
    // 60000 frames outlast the slowest case, so the end of the clip always lies inside the
    // rendered block.
    auto left = test::channel(backend().render(60000), 0);
    size_t length = test::soundingFrames(left);
    EXPECT_NEAR(static_cast<double>(length), c.frames, 3) << c.pitch;
    EXPECT_NEAR(cycles(left, length), 500, 1) << c.pitch << ": every cycle is heard, faster or slower";
    // The old source must leave the mixer, or its channel would still be there for the next pitch.
    engine::destroy(s.gameObject());
    frames(1);
  }
}

TEST_F(AudioTest, StereoClipsKeepTheirSidesAndMonoGoesToBoth) {
  auto stereo = engine::AudioClip::fromFloat("sides", 48000, 2, {0.25f, -0.5f, 0.25f, -0.5f});
  auto& s = source();
  s.setClip(stereo);
  s.play();
  // A single frame is two samples, left then right.
  auto out = backend().render(1);
  EXPECT_FLOAT_EQ(out[0], 0.25f);
  EXPECT_FLOAT_EQ(out[1], -0.5f);
  s.setClip(test::constantClip("mono", 1, 0.3f));
  s.play();
  out = backend().render(1);
  EXPECT_FLOAT_EQ(out[0], 0.3f);
  EXPECT_FLOAT_EQ(out[1], 0.3f);
}

TEST_F(AudioTest, ALoopRunsOnWithoutAGap) {
  auto& s = source();
  s.setClip(test::constantClip("hum", 0.1f, 0.5f));
  s.setLoop(true);
  s.play();
  // One second takes the 0.1 s clip through ten rounds, so the block crosses the seam repeatedly.
  auto left = test::channel(backend().render(48000), 0);
  EXPECT_EQ(test::soundingFrames(left), left.size());
  float lowest = 1;
  for (float v : left) lowest = std::min(lowest, v);
  EXPECT_NEAR(lowest, 0.5f, 1e-6) << "the seam interpolates into the first frame, not into silence";
}

TEST_F(AudioTest, LoudSumsAreClippedNotWrapped) {
  for (int i = 0; i < 4; ++i) {
    auto& s = source();
    s.setClip(test::constantClip("loud", 1, 0.9f));
    s.play();
  }
  // Four times 0.9 sums to 3.6, which must come out as full scale.
  auto out = backend().render(100);
  EXPECT_FLOAT_EQ(test::peak(out), 1.0f);
}

TEST_F(AudioTest, VolumeChangesRampAcrossABlockInsteadOfJumping) {
  auto& s = source();
  s.setClip(test::constantClip("hum", 1, 1));
  s.play();
  // Nothing has been mixed since play(), yet the ramp starts from the volume in force before this
  // call: the first sample is still near 1 and the hundredth reaches 0.
  s.setVolume(0);
  auto left = test::channel(backend().render(100), 0);
  EXPECT_GT(left.front(), 0.9f);
  EXPECT_NEAR(left.back(), 0, 1e-5);
  for (size_t i = 1; i < left.size(); ++i) EXPECT_LE(left[i], left[i - 1] + 1e-6f);
}

TEST_F(AudioTest, PastTheVoiceLimitTheMostImportantSourcesAreHeard) {
  // One important source among more unimportant ones than the mixer voices.
  for (int i = 0; i < engine::Mixer::kAudibleVoices; ++i) {
    auto& s = source();
    s.setPriority(200);
    s.setClip(test::constantClip("filler", 1, 0.001f));
    s.play();
  }
  // The lead starts last, so it cannot win a voice by order of arrival. A lower number is more
  // important: 0 goes before 200.
  auto& important = source("Important");
  important.setPriority(0);
  important.setClip(test::constantClip("lead", 1, 0.5f));
  important.play();
  auto out = backend().render(10);
  // 31 fillers and the lead are heard; the last filler only advances.
  EXPECT_NEAR(out[0], 0.5f + 0.031f, 1e-5);
  frames(5);
  EXPECT_TRUE(important.isPlaying());
  // The direct render moves the clip as well, so its 10 frames count on top of the five world
  // frames.
  EXPECT_NEAR(important.time(), 0.1 + 10.0 / 48000, 1e-6);
}

TEST_F(AudioTest, FrameTimeThatIsNotAWholeNumberOfSamplesCarriesOver) {
  auto& s = source();
  s.setClip(test::sineClip("tone", 5));
  s.play();
  backend().setRecording(true);
  // 1/60 s is 800 samples at 48 kHz, but 1.0f / 60 is rounded. Sixty steps must still give exactly
  // 48000 frames, with no sample lost or added by the fractions.
  for (int i = 0; i < 60; ++i) world.step(1.0f / 60);
  EXPECT_EQ(backend().recorded().size(), 48000u * 2);
  EXPECT_NEAR(s.time(), 1, 1e-4);
}

}  // namespace

namespace {

// The backend is public: values that bypass a source's checks must not read outside a clip.
TEST(Mixer, ValuesThatAreNotNumbersOrOutOfRangeAreMadeSafe) {
  // The mixer is driven directly, so no AudioSource clamps the values first.
  engine::Mixer mixer(48000);
  auto clip = test::constantClip("hum", 0.01f, 0.5f);
  struct Case {
    engine::ChannelSettings settings;
    engine::VoiceStart start;
    float expectedFirst;  // first output sample
  };
  const float nan = std::nanf("");
  // The clip's level is 0.5, so the first two cases show a NaN volume and a volume of 7 both
  // played at 1, not as NaN or 3.5. The third case must be silent.
  const Case cases[] = {
      {{.volume = nan, .pitch = nan}, {clip, nan, false, nan}, 0.5f},
      {{.volume = 7, .pitch = -2}, {clip, 9, true, -4}, 0.5f},
      {{.volume = -1, .pitch = 1e9f}, {clip, 1, false, 1e300}, 0},
  };
  for (const Case& c : cases) {
    engine::ChannelId channel = mixer.openChannel(c.settings);
    engine::VoiceId voice = mixer.start(channel, c.start);
    // 2000 frames are far more than the 0.01 s clip holds, so mixing also runs over its end, or
    // round the loop.
    std::vector<float> out(size_t{2} * 2000);
    mixer.mix(out.data(), 2000);
    EXPECT_FLOAT_EQ(out[0], c.expectedFirst);
    for (float v : out) ASSERT_TRUE(std::isfinite(v));
    // The voice may already have ended here; seeking it must be harmless, even to a NaN.
    mixer.seek(voice, nan);
    mixer.configure(channel, {.pitch = -1});
    mixer.mix(out.data(), 10);
    mixer.closeChannel(channel);
    // Each case has to leave the mixer empty, since the next one reads the first sample as its own
    // voice alone.
    mixer.reap();
  }
}

}  // namespace
