#pragma once
// The base of the scene-level tests on a bare world (the engine's modules, single components):
// the platform's test doubles installed, stepped at a fixed frame time, with the services pumped
// after each frame as the main loop does. Tests of the whole game drive it through
// tests/support/game_test.h instead.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/services/clock.h"
#include "engine/services/services.h"
#include "engine/scene/world.h"
#include "tests/support/run_until.h"

namespace test {

class WorldTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.02f;  // one fixed step per frame

  void frame(float dt = kFrame) {
    world.step(dt);
    services.all().pump(world.time().unscaledTime);
  }
  void frames(int n = 1, float dt = kFrame) {
    for (int i = 0; i < n; ++i) frame(dt);
  }
  // Lets the game run for whole frames covering `s` seconds; the wall clock moves with it.
  void seconds(double s) {
    const int n = static_cast<int>(std::ceil(s / kFrame - 1e-4));
    for (int i = 0; i < n; ++i) {
      services.clock().advance(engine::TimeSpan::fromSeconds(kFrame));
      frame();
    }
  }

  // Lets the game run until the condition holds; false when it has not within the time.
  // `beforeEachFrame` feeds what a person does meanwhile.
  template <class Condition, class Each = void (*)()>
  bool runUntil(
      Condition condition, double maxSeconds, Each beforeEachFrame = [] {}) {
    return runFramesUntil(condition, maxSeconds, kFrame, beforeEachFrame, [this] { seconds(kFrame); });
  }

  // The world goes before the fixture's own members, whose logs its teardown may still write.
  void TearDown() override { ownedWorld_.reset(); }

  engine::TestServices services;  // outlives the world, whose teardown still uses it

 private:
  std::unique_ptr<engine::World> ownedWorld_ = std::make_unique<engine::World>();

 protected:
  engine::World& world = *ownedWorld_;
};

}  // namespace test
