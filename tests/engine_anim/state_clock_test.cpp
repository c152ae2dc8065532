// Where marks fall in a span of normalised time.
#include <gtest/gtest.h>

#include "engine/anim/state_clock.h"

namespace {

// Table tests for the arithmetic of normalised time: each row hands a mark and a span to passesOf
// and lists the times it must return, and two plain tests cover its cap and withinPass. A span
// leaves out its start unless its third value is true, and takes in its end: mark 0 on a loop from
// 0.9 to 1.0 passes at 1.0.
struct PassCase {
  float mark;
  bool loop;
  engine::NormalizedSpan span;
  std::vector<double> expected;
};

class Passes : public ::testing::TestWithParam<PassCase> {};

TEST_P(Passes, FallWhereTheSpanCrossesTheMark) {
  const PassCase c = GetParam();
  std::vector<double> got = engine::passesOf(c.mark, c.loop, c.span);
  // Must stop the test on a mismatch, since the loop below indexes both lists by the length of
  // one.
  ASSERT_EQ(got.size(), c.expected.size());
  for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.expected[i], 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Passes,
    ::testing::Values(PassCase{0.5f, false, {0.4, 0.6, false}, {0.5}},
                      PassCase{0.5f, false, {0.5, 0.6, false}, {}},    // already passed at the start
                      PassCase{0.5f, false, {0.5, 0.6, true}, {0.5}},  // the state began right there
                      PassCase{0.5f, false, {1.4, 1.6, false}, {}},    // a one-shot passes once
                      PassCase{0.5f, true, {1.4, 1.6, false}, {1.5}},
                      PassCase{0.25f, true, {0.2, 2.3, false}, {0.25, 1.25, 2.25}},
                      PassCase{0.0f, true, {0.9, 1.0, false}, {1.0}}, PassCase{0.0f, true, {0.0, 0.1, true}, {0.0}},
                      PassCase{0.3f, true, {0.6, 0.5, false}, {}}));  // time never runs back

TEST(Passes, AreCappedInOneSpan) {
  // Uncapped, this span would yield a billion passes.
  EXPECT_EQ(engine::passesOf(0.5f, true, {0, 1e9, false}).size(), size_t(engine::kMostPasses));
}

TEST(WithinPass, WrapsLoopsAndHoldsOneShots) {
  EXPECT_FLOAT_EQ(engine::withinPass(2.25, true), 0.25f);
  EXPECT_FLOAT_EQ(engine::withinPass(2.25, false), 1.0f);
  EXPECT_FLOAT_EQ(engine::withinPass(0.4, false), 0.4f);
}

}  // namespace
