// The footballer figure driven by a real animation state machine on its root.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/scene/world.h"
#include "assets/figures/figure_poser.h"
#include "assets/figures/footballer_figure.h"

namespace {

using namespace engine;

TEST(FigureAnimation, RunningStateSwingsTheLegsAndATriggeredKickLiftsTheFoot) {
  World world;
  auto& body = GameObject::create("jugador");
  assets::figures::buildFootballer(body, {});
  auto controller = std::make_shared<AnimatorController>("footballer");
  controller->addTrigger("Chutar");
  // No state is set by hand: the figure is expected to start in Correr, the first state added.
  controller->addState("Correr", 0.6f).loop();
  controller->addState("Chute", 1.0f);
  controller->addTransition("Correr", "Chute").whenTrigger("Chutar");
  auto& animator = body.addComponent<Animator>();
  animator.setController(controller);
  Transform* foot = body.transform().find("mixamorig:Hips/mixamorig:RightUpLeg/mixamorig:RightLeg/mixamorig:RightFoot");
  ASSERT_TRUE(foot);

  float lowest = 1e9f, highest = -1e9f;
  // 30 steps of 0.02 s make 0.6 s, the length given to Correr, so the two extremes cover a full
  // stride.
  for (int i = 0; i < 30; ++i) {  // one pass of the run
    world.step(0.02f);
    lowest = std::min(lowest, foot->position().z);
    highest = std::max(highest, foot->position().z);
  }
  EXPECT_GT(highest - lowest, 0.3f) << "the running leg does not swing";

  animator.setTrigger("Chutar");
  float reach = -1e9f;
  // 50 steps of 0.02 s make 1 s, the length of Chute, so the furthest reach is taken over the
  // whole kick.
  for (int i = 0; i < 50; ++i) {
    world.step(0.02f);
    reach = std::max(reach, foot->position().z);
  }
  // Chute has no transition out, so it is still the current state once its time has run.
  EXPECT_EQ(animator.currentStateName(), "Chute");
  EXPECT_GT(reach, 0.45f) << "the kick never swings the foot forward";
}

}  // namespace
