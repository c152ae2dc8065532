/*
 * Steps a shaking element through frames of 0.02 s and measures how far it stands from a known
 * resting place. The fixture puts it at kRest before adding ShakeUI, so the component can find no
 * other position to return to; the tests then call Play and Stop between steps.
 */
#include "core/shake_ui.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/expect_near.h"

namespace {

class ShakeUITest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.02f;
  const engine::Vector3 kRest{40, -120, 0};

  ShakeUITest() {
    auto& canvas = engine::GameObject::create("Canvas");
    canvas.addComponent<engine::RectTransform>();
    canvas.addComponent<engine::Canvas>();
    element = &engine::GameObject::create("Mensaje", &canvas.transform());
    element->addComponent<engine::RectTransform>();
    element->transform().setLocalPosition(kRest);
    shake = &element->addComponent<ShakeUI>();
    shake->shakeAmount = 10;
    shake->timeStep = 0.05f;
  }
  engine::Vector3 offset() const { return element->transform().localPosition() - kRest; }

  engine::World world;
  engine::GameObject* element = nullptr;
  ShakeUI* shake = nullptr;
};

TEST_F(ShakeUITest, PlayingJumpsWithinTheAmountOnceEachTimeStepHasPassed) {
  world.step(kFrame);
  shake->Play();
  world.step(kFrame);
  world.step(kFrame);
  test::expectNear(offset(), {0, 0, 0});
  EXPECT_FLOAT_EQ(shake->time, 2 * kFrame) << "0.04 s is not beyond the 0.05 s step";

  int jumps = 0;
  // The loop starts with 0.04 s counted, so its first frame jumps and then every third: 60 / 3 =
  // 20. The count restarts from zero at a jump; carrying the remainder over would give about 1.24
  // / 0.05 = 24.
  for (int i = 0; i < 60; ++i) {
    const engine::Vector3 before = element->transform().localPosition();
    world.step(kFrame);
    jumps += !(element->transform().localPosition() == before);
    // The small slack is for rounding when the resting place is subtracted.
    EXPECT_LE(offset().magnitude(), shake->shakeAmount + 1e-3f);
  }
  EXPECT_EQ(jumps, 20) << "a jump on every third frame: 0.06 s passes the 0.05 s step";
}

TEST_F(ShakeUITest, StopPutsTheElementBackAndHoldsItThere) {
  world.step(kFrame);
  shake->Play();
  for (int i = 0; i < 10; ++i) world.step(kFrame);
  shake->Stop();
  test::expectNear(offset(), {0, 0, 0});
  for (int i = 0; i < 10; ++i) world.step(kFrame);
  test::expectNear(offset(), {0, 0, 0});
  EXPECT_FALSE(shake->playing());
}

TEST_F(ShakeUITest, AStopOrPlayBeforeTheElementsFirstFrameKeepsItsRestingPlace) {
  // No frame has run yet, so Stop cannot rely on a resting place noted during one; without care it
  // would send the element to the origin.
  shake->Stop();
  test::expectNear(offset(), {0, 0, 0});
  shake->Play();
  for (int i = 0; i < 10; ++i) world.step(kFrame);
  shake->Stop();
  test::expectNear(offset(), {0, 0, 0});
}

}  // namespace
