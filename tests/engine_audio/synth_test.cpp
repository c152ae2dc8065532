/*
 * Checks the building blocks that make sounds from code: envelopes, tones, noise, filters and the
 * final shaping. A test fills a Sound of fixed length, applies operations that change it in place
 * and can be chained, then measures the samples. Frequency is judged by counting upward zero
 * crossings and level by RMS, so few tests depend on exact sample values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/synth.h"

namespace {

using namespace engine::synth;

constexpr int kRate = 24000;

float rmsOf(const Sound& s) {
  double sum = 0;
  for (float v : s.samples()) sum += double(v) * v;
  // Needs at least one sample, since the sum is divided by the count.
  return static_cast<float>(std::sqrt(sum / s.samples().size()));
}

int upwardCrossings(const Sound& s) {
  int n = 0;
  for (size_t i = 1; i < s.samples().size(); ++i) n += s.samples()[i - 1] < 0 && s.samples()[i] >= 0;
  return n;
}

Tone steady(Wave wave, float hz, float seconds) {
  // Attack and release last only 0.1 ms each, so the tone is at full level for practically its
  // whole length and measurements can ignore the edges.
  return {.wave = wave, .startHz = hz, .envelope = {.attack = 0.0001f, .hold = seconds, .release = 0.0001f}, .gain = 1};
}

TEST(Envelope, RisesHoldsAndFallsToSilence) {
  // The attack ends at 0.1 s, the hold at 0.3 and the release at 0.8. With curve 1 the slopes are
  // straight, so 0.55 s, halfway through the release, gives 0.5. Before the start and after the
  // end the level is 0.
  Envelope e{.attack = 0.1f, .hold = 0.2f, .release = 0.5f, .curve = 1};
  struct Case {
    float t, level;
  };
  for (Case c :
       {Case{-1, 0}, Case{0, 0}, Case{0.05f, 0.5f}, Case{0.2f, 1}, Case{0.55f, 0.5f}, Case{0.8f, 0}, Case{9, 0}})
    EXPECT_NEAR(e.at(c.t), c.level, 1e-5) << c.t;
  EXPECT_FLOAT_EQ(e.seconds(), 0.8f);
}

TEST(Synth, NotesFollowEqualTemperament) {
  EXPECT_FLOAT_EQ(noteHz(69), 440);
  // Nine semitones below 440 Hz: 440 * 2^(-9/12) is about 261.63. Note 81 is twelve above 69,
  // which doubles the frequency.
  EXPECT_NEAR(noteHz(60), 261.63f, 0.01f);
  EXPECT_NEAR(noteHz(81), 880, 1e-3);
}

TEST(Synth, EveryWaveSoundsAtItsFrequency) {
  for (Wave w : {Wave::Sine, Wave::Triangle, Wave::Square, Wave::Saw}) {
    Sound s(kRate, 1);
    s.add(steady(w, 250, 1));
    EXPECT_NEAR(upwardCrossings(s), 250, 2) << static_cast<int>(w);
  }
}

TEST(Synth, AGlideSpendsEqualTimeInEachOctave) {
  Sound glide(kRate, 1);
  glide.add({.startHz = 200, .endHz = 800, .envelope = {.attack = 0.0001f, .hold = 1, .release = 0.0001f}, .gain = 1});
  // From 200 to 400 Hz in the first half (about 144 cycles), 400 to 800 in the second (about 289).
  int crossings = upwardCrossings(glide);
  // A glide at a constant rate in Hz would average 500 Hz and give about 500 cycles, well outside
  // the tolerance.
  EXPECT_NEAR(crossings, 433, 4);
}

TEST(Synth, NoiseRepeatsForASeedAndDiffersAcrossSeeds) {
  Sound a(kRate, 0.1f), b(kRate, 0.1f), c(kRate, 0.1f);
  // The hold is longer than the 0.1 s sounds, so the release never shows and the level stays flat
  // to the end.
  Envelope flat{.attack = 0.0001f, .hold = 1, .release = 0.0001f};
  a.noise(flat, 1, 7);
  b.noise(flat, 1, 7);
  c.noise(flat, 1, 8);
  EXPECT_EQ(a.samples(), b.samples());
  EXPECT_NE(a.samples(), c.samples());
  // Values spread evenly between -1 and 1 have an RMS of 1 / sqrt(3), about 0.577.
  EXPECT_NEAR(rmsOf(a), 1 / std::sqrt(3.0f), 0.02f) << "uniform white noise";
}

TEST(Synth, FiltersPassTheirBandAndCutTheRest) {
  auto level = [](float hz, auto apply) {
    Sound s(kRate, 0.5f);
    s.add(steady(Wave::Sine, hz, 0.5f));
    apply(s);
    // Multiplying by the square root of 2 turns the RMS of a sine into its amplitude, so a tone
    // the filter leaves alone reads about 1.
    return rmsOf(s) * std::sqrt(2.0f);
  };
  auto low = [](Sound& s) { s.lowPass(500); };
  auto high = [](Sound& s) { s.highPass(2000); };
  auto band = [](Sound& s) { s.bandPass(1000, 4); };
  EXPECT_GT(level(100, low), 0.95f);
  EXPECT_LT(level(5000, low), 0.05f);
  EXPECT_GT(level(6000, high), 0.95f);
  EXPECT_LT(level(200, high), 0.05f);
  EXPECT_GT(level(1000, band), 0.9f);
  // 250 and 4000 Hz lie two octaves below and above the centre, so both sides of the band are
  // tested.
  EXPECT_LT(level(250, band), 0.1f);
  EXPECT_LT(level(4000, band), 0.1f);
}

TEST(Synth, ALoopWrapsItsTailToTheStartAndFiltersWithoutASeam) {
  Sound loop(kRate, 1, true);
  // The tone ends at 1.25 s, so in a loop of 1 s its last quarter second lands on 0 to 0.25 s. The
  // sample checked is at 0.1 s, inside that part.
  loop.add(steady(Wave::Sine, 100, 0.5f), 0.75f);  // runs 0.25 s past the end
  EXPECT_NE(loop.samples()[kRate / 10], 0) << "the tail landed at the start";
  Sound steadyLoop(kRate, 1, true);
  steadyLoop.noise({.attack = 0.0001f, .hold = 2, .release = 0.0001f}, 1, 3).lowPass(200);
  const auto& s = steadyLoop.samples();
  // Across the seam the filtered noise moves no more than from one sample to the next inside.
  float largestStep = 0;
  for (size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
  // The limit comes from the noise itself. A filter that started from rest at the first sample
  // could leave a larger jump here, heard as a click on each round.
  EXPECT_LE(std::abs(s.front() - s.back()), largestStep);
}

TEST(Synth, NormalizeSetsThePeakAndTheClipKeepsTheSamples) {
  Sound s(kRate, 0.1f);
  // The gain first makes the tone quiet, so normalize has to raise it and not just cap it.
  s.add(steady(Wave::Sine, 300, 0.1f)).gain(0.1f).normalize(0.9f);
  float peak = 0;
  for (float v : s.samples()) peak = std::max(peak, std::abs(v));
  EXPECT_NEAR(peak, 0.9f, 1e-5);
  Sound silent(kRate, 0.1f);
  // Silence has no peak to scale by. It must stay at zero and not turn into values that are not
  // numbers.
  silent.normalize(1);
  EXPECT_EQ(silent.samples(), std::vector<float>(silent.samples().size(), 0));
  auto clip = s.clip("tone");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->sampleRate(), kRate);
  // With a peak of 0.9 no sample lies outside -1 to 1, so the clip has nothing to cut and the
  // samples match exactly.
  EXPECT_EQ(clip->samples(), s.samples());
}

TEST(Synth, ARingingNoteSoundsEachPartialAndTheHighOnesDieFirst) {
  Sound s(kRate, 1);
  // The second partial sounds at five times the pitch, 1000 Hz, and is stronger at first but fades
  // much sooner.
  s.ring(200, {{1, 1, 1}, {5, 4, 0.1f}}, {.attack = 0.001f, .release = 1, .curve = 1}, 0.2f);
  // Early both partials sound (1000 Hz dominates the crossings); late only the fundamental.
  Sound early(kRate, 0.05f), late(kRate, 0.2f);
  // A negative offset shifts the note earlier, so this copy holds 0.01 to 0.06 s of it and the
  // next one 0.5 to 0.7 s.
  early.mix(s, 1, -0.01f);
  late.mix(s, 1, -0.5f);
  // Dividing by the length turns a count into Hz. In 0.05 s one crossing is worth 20 Hz, so 60
  // allows for three.
  EXPECT_NEAR(upwardCrossings(early) / 0.05f, 1000, 60);
  EXPECT_NEAR(upwardCrossings(late) / 0.2f, 200, 15);
}

TEST(Synth, SaturationKeepsThePeakAndLiftsTheQuieterParts) {
  Sound s(kRate, 0.2f);
  // The loud tone fills the first 0.1 s and one at a tenth of its level the second, so one pass of
  // saturate meets both.
  s.add(steady(Wave::Sine, 100, 0.1f))
      .add({.startHz = 100, .envelope = {.attack = 0.0001f, .hold = 0.1f, .release = 0.0001f}, .gain = 0.1f}, 0.1f);
  // Crests of the loud and of the quiet sine, at 22.5 ms and 122.5 ms.
  const float loudBefore = s.samples()[540], quietBefore = s.samples()[2940];
  s.saturate(3);
  EXPECT_NEAR(s.samples()[540], loudBefore, 1e-5) << "the peak of the sine";
  // The loud crest stays where it was while the quiet one grows more than 2.5 times, so the
  // difference between them shrinks.
  EXPECT_GT(s.samples()[2940] / quietBefore, 2.5f);
  Sound silent(kRate, 0.1f);
  silent.saturate(3);
  EXPECT_EQ(silent.samples(), std::vector<float>(silent.samples().size(), 0));
}

TEST(Synth, ShapeScalesByTime) {
  Sound s(kRate, 1);
  // The function receives the time in seconds and returns a factor. The samples checked are at
  // 0.25 s, where it is 0, and at 0.75 s, where it is 1.
  s.add(steady(Wave::Square, 50, 1)).shape([](float t) { return t < 0.5f ? 0.0f : 1.0f; });
  EXPECT_EQ(s.samples()[kRate / 4], 0);
  EXPECT_NE(s.samples()[kRate * 3 / 4], 0);
}

}  // namespace
