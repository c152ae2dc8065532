/*
 * Checks the random generator and the input state, both driven directly without a world. Draws
 * depend on the seed and on how many were made before, unless scripted values are waiting. Input
 * events are gathered between frames and become visible at beginFrame, which also ages the phases.
 */
#include <gtest/gtest.h>

#include "engine/scene/input.h"
#include "engine/scene/random.h"

using namespace engine;

// Both generators must make the same draws in the same order. Leaving one out on either side would
// shift its sequence and break the later comparisons.
TEST(Random, SeededDrawsRepeatAndKeepTheirBounds) {
  Random a(42), b(42);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 2000; ++i) {
    int x = a.range(1, 5);
    EXPECT_EQ(x, b.range(1, 5));
    EXPECT_GE(x, 1);
    EXPECT_LE(x, 4);  // the upper bound is excluded
    // Over 2000 draws both ends of 1 to 4 should turn up, which the bounds alone would not show.
    sawLow |= x == 1;
    sawHigh |= x == 4;
    float f = a.range(-2.0f, 3.0f);
    EXPECT_EQ(f, b.range(-2.0f, 3.0f));
    EXPECT_GE(f, -2.0f);
    EXPECT_LE(f, 3.0f);
    EXPECT_LE(a.insideUnitSphere().magnitude(), 1.0001f);
    // The result is discarded; the call keeps `b` in step with `a`.
    b.insideUnitSphere();
    EXPECT_LE(a.insideUnitCircle().magnitude(), 1.0001f);
    b.insideUnitCircle();
  }
  EXPECT_TRUE(sawLow && sawHigh);
  EXPECT_EQ(a.range(3, 3), 3);  // an empty range gives its start
  EXPECT_EQ(a.range(5, 2), 5);
}

TEST(Random, ScriptedDrawsComeFirst) {
  Random r(1);
  // Values are used up in order by integer and float draws alike. The 99 is clamped to 9, the
  // largest result range(0, 10) can give.
  r.script({3, 0.25, 99});
  EXPECT_EQ(r.range(0, 10), 3);
  EXPECT_FLOAT_EQ(r.range(0.0f, 1.0f), 0.25f);
  EXPECT_EQ(r.range(0, 10), 9);  // out of range: clamped
  EXPECT_EQ(r.scriptedLeft(), 0u);
}

TEST(Input, TouchPhasesOneChangePerFrame) {
  Input in;
  in.pointerDown(0, {10, 10});
  // The release waits for the next frame, so even this short tap shows Began for one frame and
  // Ended for another before the touch disappears.
  in.pointerUp(0, {10, 10});  // a tap within one frame
  in.beginFrame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(in.mouseButtonDown(0));
  in.beginFrame();
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(in.mouseButtonUp(0));
  in.beginFrame();
  EXPECT_EQ(in.touchCount(), 0);

  in.pointerDown(1, {0, 0});
  in.beginFrame();
  // The first frame reports Began; a second one without movement is needed to reach Stationary.
  in.beginFrame();
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Stationary);
  in.pointerMove(1, {5, 0});
  // Moves within one frame add up: from (0, 0) by way of (5, 0) to (7, 2), the delta is (7, 2).
  in.pointerMove(1, {7, 2});
  in.beginFrame();
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(in.touch(0).deltaPosition, (Vector2{7, 2}));
  EXPECT_FALSE(in.mouseButton(0));  // only touch 0 is the mouse
}

TEST(Input, KeysHeldPressedReleased) {
  Input in;
  // keyDown is true just for the frame of the press, while key stays true until the release.
  in.keyEvent(Key::T, true);
  in.beginFrame();
  EXPECT_TRUE(in.keyDown(Key::T));
  EXPECT_TRUE(in.key(Key::T));
  in.beginFrame();
  EXPECT_FALSE(in.keyDown(Key::T));
  EXPECT_TRUE(in.key(Key::T));
  in.pointerDown(0, {1, 1});
  in.beginFrame();
  in.releaseAll();  // focus lost: a held touch is cancelled, not ended, so it clicks nothing
  in.beginFrame();
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Canceled);
  EXPECT_TRUE(in.keyUp(Key::T));
  EXPECT_FALSE(in.key(Key::T));
}
