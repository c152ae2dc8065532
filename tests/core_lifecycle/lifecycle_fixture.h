#pragma once
// A world with the platform's test doubles, stepped at a fixed frame time, with the
// services pumped after every frame as the main loop does.
#include <gtest/gtest.h>

#include "engine/platform/advertising_stand_in.h"
#include "engine/platform/clock.h"
#include "engine/platform/services.h"
#include "engine/scene/world.h"

namespace test {

class LifecycleTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.02f;

  void frame(float dt = kFrame) {
    world.step(dt);
    services.all().pump(world.time().unscaledTime);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Lets the game run; the wall clock moves with it.
  void seconds(double s) {
    for (double t = 0; t < s - 1e-6; t += kFrame) {
      services.clock().advance(engine::TimeSpan::fromSeconds(kFrame));
      frame();
    }
  }

  engine::TestServices services;  // outlives the world, whose teardown still uses it
  engine::World world;
};

}  // namespace test
