/*
 * Builds clips from float and 16-bit samples and checks what is kept, refused or corrected on the
 * way in. A bad format gives a null clip and a logged error, while bad sample values are repaired
 * with a warning and the clip stays usable.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"

namespace {

using engine::AudioClip;

TEST(AudioClip, KeepsFormatAndLength) {
  // 48000 samples over 2 channels are 24000 frames, which last 1 second at 24000 Hz.
  auto clip = AudioClip::fromFloat("pair", 24000, 2, std::vector<float>(48000, 0.1f));
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "pair");
  EXPECT_EQ(clip->frames(), 24000);
  EXPECT_DOUBLE_EQ(clip->lengthSeconds(), 1.0);
}

TEST(AudioClip, UnusableFormatsAreRejectedWithAReason) {
  struct Case {
    int rate, channels;
    size_t samples;
    const char* reason;
  };
  // Each case breaks a single rule, so the reason logged is unambiguous; 5 samples in stereo would
  // be two and a half frames.
  for (Case c : {Case{44100, 3, 6, "only mono and stereo"}, Case{44100, 0, 6, "only mono and stereo"},
                 Case{10, 1, 6, "sample rate out of range"}, Case{500000, 1, 6, "sample rate out of range"},
                 Case{44100, 2, 5, "not a whole number of frames"}}) {
    engine::LogCapture log;
    EXPECT_FALSE(AudioClip::fromFloat("bad", c.rate, c.channels, std::vector<float>(c.samples)));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.reason)) << c.reason;
  }
}

TEST(AudioClip, SamplesThatAreNotNumbersBecomeSilenceAndLoudOnesAreClipped) {
  engine::LogCapture log;
  auto clip = AudioClip::fromFloat("odd", 8000, 1, {std::nanf(""), INFINITY, 2.0f, -3.0f, 0.5f});
  ASSERT_TRUE(clip);
  // Infinity becomes 0 like NaN and is not clipped to 1, hence the count of 2 below.
  EXPECT_EQ(clip->samples(), (std::vector<float>{0, 0, 1, -1, 0.5f}));
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "2 samples were not numbers"));
}

TEST(AudioClip, SixteenBitSamplesMapOntoTheUnitRange) {
  auto clip = AudioClip::fromInt16("pcm", 22050, 1, {0, 16384, -32768, 32767});
  ASSERT_TRUE(clip);
  EXPECT_FLOAT_EQ(clip->samples()[1], 0.5f);
  EXPECT_FLOAT_EQ(clip->samples()[2], -1.0f);
  // Samples are divided by 32768, so 32767 gives about 0.99997 and only -32768 reaches a full
  // unit.
  EXPECT_NEAR(clip->samples()[3], 1.0f, 1e-4);
}

TEST(AudioClip, AnEmptyClipIsValidAndEndsAtOnce) {
  auto clip = AudioClip::fromFloat("nothing", 48000, 1, {});
  // No samples is not an error: the caller gets a real clip and not null.
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->frames(), 0);
}

}  // namespace
