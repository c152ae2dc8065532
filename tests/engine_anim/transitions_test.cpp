// Transitions on every parameter kind, exit times, blends, controller swaps, and the passes.
#include <functional>

#include "anim_fixture.h"
#include "engine/base/log.h"

namespace test {
namespace {

using engine::AnimatorController;
using engine::Condition;

// idle → act when the condition holds; act → idle on "Reset".
std::shared_ptr<AnimatorController> machine(const std::function<void(AnimatorController::TransitionBuilder)>& when) {
  // The caller's function gets the builder of the idle to act transition, so a test supplies just
  // the condition and shares the rest of the graph.
  auto c = std::make_shared<AnimatorController>("player");
  c->addTrigger("Reset").addTrigger("StrongKick").addBool("correrDelantero").addFloat("kickDir").addInt("move");
  // Added first, and no default state is named, so this is where the controller starts.
  c->addState("idle", 1.0f).loop();
  c->addState("act", 1.0f).loop();
  when(c->addTransition("idle", "act"));
  // Leaves act without depending on the condition under test, which may still hold.
  c->addAnyStateTransition("idle").whenTrigger("Reset");
  return c;
}

struct ParameterCase {
  const char* what;
  std::function<void(AnimatorController::TransitionBuilder)> condition;
  // Runs before the first frame. The "bool false" case relies on that: its parameter has no
  // default of true, so the condition would otherwise hold at once.
  std::function<void(engine::Animator&)> notYet;  // leaves the condition false
  std::function<void(engine::Animator&)> makeTrue;
};

class ParameterKinds : public AnimTest, public ::testing::WithParamInterface<ParameterCase> {};

TEST_P(ParameterKinds, TransitionFiresOnlyWhenItsConditionHolds) {
  const ParameterCase& c = GetParam();
  animator.setController(machine(c.condition));
  // In the "two conditions" case this sets the trigger while move is still 0. The trigger has to
  // stay pending through the five frames, because makeTrue sets just move and the transition must
  // then fire.
  c.notYet(animator);
  frames(5);
  EXPECT_EQ(state(), "idle") << c.what;
  c.makeTrue(animator);
  // One frame is enough, as the transition has no blend and the state changes in the frame that
  // finds the condition true.
  frames(1);
  EXPECT_EQ(state(), "act") << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ParameterKinds,
    ::testing::Values(ParameterCase{"trigger", [](auto t) { t.whenTrigger("StrongKick"); }, [](engine::Animator&) {},
                                    [](engine::Animator& a) { a.setTrigger("StrongKick"); }},
                      ParameterCase{"bool true", [](auto t) { t.when("correrDelantero", Condition::If); },
                                    [](engine::Animator& a) { a.setBool("correrDelantero", false); },
                                    [](engine::Animator& a) { a.setBool("correrDelantero", true); }},
                      ParameterCase{"bool false", [](auto t) { t.when("correrDelantero", Condition::IfNot); },
                                    [](engine::Animator& a) { a.setBool("correrDelantero", true); },
                                    [](engine::Animator& a) { a.setBool("correrDelantero", false); }},
                      ParameterCase{"float greater", [](auto t) { t.when("kickDir", Condition::Greater, 0.5f); },
                                    [](engine::Animator& a) { a.setFloat("kickDir", 0.5f); },
                                    [](engine::Animator& a) { a.setFloat("kickDir", 0.51f); }},
                      ParameterCase{"float less", [](auto t) { t.when("kickDir", Condition::Less, -0.5f); },
                                    [](engine::Animator& a) { a.setFloat("kickDir", -0.5f); },
                                    [](engine::Animator& a) { a.setFloat("kickDir", -0.6f); }},
                      ParameterCase{"int equals", [](auto t) { t.when("move", Condition::Equals, -1); },
                                    [](engine::Animator& a) { a.setInteger("move", 1); },
                                    [](engine::Animator& a) { a.setInteger("move", -1); }},
                      ParameterCase{"int not equal", [](auto t) { t.when("move", Condition::NotEqual, 0); },
                                    [](engine::Animator& a) { a.setInteger("move", 0); },
                                    [](engine::Animator& a) { a.setInteger("move", 1); }},
                      ParameterCase{"two conditions",
                                    [](auto t) { t.whenTrigger("StrongKick").when("move", Condition::Greater, 0); },
                                    [](engine::Animator& a) { a.setTrigger("StrongKick"); },
                                    [](engine::Animator& a) { a.setInteger("move", 2); }}));

TEST_F(AnimTest, TriggerIsUsedUpByItsTransitionAndCanBeWithdrawn) {
  animator.setController(machine([](auto t) { t.whenTrigger("StrongKick"); }));
  animator.setTrigger("StrongKick");
  frames(1);
  EXPECT_EQ(state(), "act");
  animator.setTrigger("Reset");
  frames(1);
  EXPECT_EQ(state(), "idle");
  // A trigger that outlived its transition would send idle back to act within these frames.
  frames(5);
  EXPECT_EQ(state(), "idle");  // the kick trigger was spent
  animator.setTrigger("StrongKick");
  // Withdrawn before any frame runs, so no update ever sees the trigger set.
  animator.resetTrigger("StrongKick");
  frames(3);
  EXPECT_EQ(state(), "idle");
}

TEST_F(AnimTest, AnyStateTransitionDoesNotRestartItsOwnTargetUnlessAsked) {
  animator.setController(machine([](auto t) { t.whenTrigger("StrongKick"); }));
  frames(10);
  animator.setTrigger("Reset");
  frames(1);
  // Eleven frames of 0.02 s in a state of 1 s give about 0.22. A restart by the Reset transition
  // would have put the time back near 0.
  EXPECT_GT(animator.normalizedTime(), 0.2f);  // idle went on
}

TEST_F(AnimTest, ExitTimeEndsAOneShotAndALoopOnlyAtItsMark) {
  auto c = std::make_shared<AnimatorController>("kicker");
  c->addBool("ready");
  // At 0.02 s a frame this lasts 20 frames: after 19 the time is 0.95, short of the exit mark at
  // 1, and the two further frames leave one to spare for rounding.
  c->addState("kick", 0.4f);
  c->addState("loop", 1.0f).loop();
  c->addState("idle", 1.0f).loop();
  c->addTransition("kick", "loop").exitTime(1);
  // Both must hold together: the condition has to be true when the loop passes its mark, and a
  // mark passed while it was false does not count later.
  c->addTransition("loop", "idle").exitTime(0.5f).when("ready", Condition::If);
  animator.setController(c);
  frames(19);
  EXPECT_EQ(state(), "kick");
  frames(2);
  EXPECT_EQ(state(), "loop");
  frames(35);  // past the loop's first mark, not ready then
  animator.setBool("ready", true);
  // The loop stands at about 0.7 when ready turns true, and these frames bring it to about 1.3,
  // still before the mark at 1.5. The 25 after them carry it past.
  frames(30);
  EXPECT_EQ(state(), "loop");  // waits for the next pass of 0.5
  frames(25);
  EXPECT_EQ(state(), "idle");
}

TEST_F(AnimTest, BlendRunsBothStatesThenHandsOver) {
  auto c = std::make_shared<AnimatorController>("keeper");
  c->addTrigger("Dive");
  c->addState("idle", 1.0f).loop();
  c->addState("save", 1.0f).event(0.05f, "SaveStarted");
  // With both states 1 s long, the blend takes five frames of 0.02 s and save starts at 0.02
  // rather than 0.
  c->addTransition("idle", "save").whenTrigger("Dive").blend(0.1f).offset(0.02f);
  animator.setController(c);
  animator.setTrigger("Dive");
  frames(1);
  EXPECT_TRUE(animator.isInTransition());
  // During a blend the current state is still the one being left; the target shows up as the next
  // state until the blend is over.
  EXPECT_EQ(state(), "idle");
  EXPECT_EQ(animator.nextStateName(), "save");
  frames(2);
  engine::PoseSample pose = animator.pose();
  EXPECT_EQ(pose.state, "idle");
  EXPECT_EQ(pose.nextState, "save");
  // The first frame starts the transition and the two after it add 0.04 s, so the blend is 0.04 /
  // 0.1 = 0.4 and save has moved from 0.02 to 0.06.
  EXPECT_NEAR(pose.blend, 0.4f, 1e-3f);
  EXPECT_NEAR(pose.nextNormalizedTime, 0.06f, 1e-3f);
  // The mark at 0.05 was passed while save was still blending in, so an incoming state raises its
  // events too, and once.
  EXPECT_EQ(events.count("SaveStarted"), 1);
  frames(3);
  EXPECT_FALSE(animator.isInTransition());
  EXPECT_EQ(state(), "save");
  // The time carries over from the blend without a restart: 0.02 of offset plus 0.1 s of blending.
  EXPECT_NEAR(animator.normalizedTime(), 0.12f, 1e-3f);
}

TEST_F(AnimTest, SwappingTheControllerStartsItsDefaultsAndForgetsTheOldParameters) {
  auto level0 = std::make_shared<AnimatorController>("level0");
  level0->addFloat("height", 0.25f).addFloat("old");
  level0->addState("idle", 1.0f).loop();
  auto level2 = std::make_shared<AnimatorController>("level2");
  level2->addFloat("height", 0.75f).addBool("hasBall", true);
  // Added ahead of idle on purpose for the check below: without setDefaultState the swap would
  // start here.
  level2->addState("standup_noball", 1.0f);
  level2->addState("idle", 1.0f).loop();
  level2->setDefaultState("idle");
  animator.setController(level0);
  // Differs from both defaults, so the check after the swap can tell a kept value from either
  // controller's own.
  animator.setFloat("height", 0.9f);
  frames(10);
  animator.setController(level2);
  // No frame has run since the swap, so state, time and parameters must be in place as soon as
  // setController returns.
  EXPECT_EQ(state(), "idle");
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0);
  EXPECT_FLOAT_EQ(animator.getFloat("height"), 0.75f);
  EXPECT_TRUE(animator.getBool("hasBall"));
  engine::LogCapture capture;
  // Setting a name the new controller does not declare warns and does not create the parameter.
  animator.setFloat("old", 1);
  EXPECT_FALSE(animator.hasParameter("old"));
  EXPECT_TRUE(capture.contains(engine::LogLevel::Warning, "\"old\""));
}

TEST_F(AnimTest, AuthoringMistakesAreLoggedAndHarmless) {
  // Created before the controller, so that messages logged while it is being built are caught as
  // well as those from later calls.
  engine::LogCapture capture;
  auto c = std::make_shared<AnimatorController>("broken");
  c->addBool("flag");
  c->addState("idle", -1.0f).loop();  // becomes a very short state
  c->addState("other", 1.0f);
  c->addTransition("idle", "missing").when("flag", Condition::If);
  c->addTransition("idle", "other").when("flag", Condition::Greater, 1);  // no such test on a bool
  c->addTransition("nowhere", "other").when("flag", Condition::If);
  c->addTransition("idle", "other");  // neither a condition nor an exit time: never taken
  animator.setController(c);
  // Makes the flag true so that a faulty transition that was wrongly accepted would have its
  // chance to fire in the ten frames below.
  animator.setBool("flag", true);
  // Playing an unknown state must leave the current one running.
  animator.play("missing");
  frames(10);
  EXPECT_EQ(state(), "idle");
  EXPECT_TRUE(capture.contains(engine::LogLevel::Error, "no state \"missing\""));
  EXPECT_TRUE(capture.contains(engine::LogLevel::Error, "cannot be tested"));
  EXPECT_TRUE(capture.contains(engine::LogLevel::Warning, "has length"));
}

TEST_F(AnimTest, ControllerGrownAfterItWasGivenStillWorks) {
  auto c = std::make_shared<AnimatorController>("growing");
  c->addState("idle", 1.0f).loop();
  // Given before the parameters, the second state and the transition exist, so the animator has to
  // pick up later additions to the controller it holds.
  animator.setController(c);
  c->addBool("late", true).addTrigger("Go");
  c->addState("gone", 1.0f);
  c->addTransition("idle", "gone").whenTrigger("Go").when("late", Condition::If);
  // Read before any frame, so a late parameter has its default without waiting for an update.
  EXPECT_TRUE(animator.getBool("late"));
  animator.setTrigger("Go");
  frames(1);
  EXPECT_EQ(state(), "gone");
}

// Writes down the passes and moves its object in the move pass, as root motion by code does.
class Mover : public engine::Behaviour, public engine::PoseReceiver {
 public:
  void onAnimatorMove() override {
    ++moves;
    // Moves at 0.5 units a second, so the distance depends on elapsed time rather than on the
    // number of calls.
    transform().translate({0.5f * engine::world().time().deltaTime, 0, 0}, engine::Space::World);
  }
  void onAnimatorIK(int) override {
    auto* a = gameObject().getComponent<engine::Animator>();
    a->setIKPosition(engine::IKGoal::LeftHand, {1, 2, 3});
    // Deliberately above 1: the test reads back 1, which shows that the weight is clamped.
    a->setIKPositionWeight(engine::IKGoal::LeftHand, 1.5f);
    ++iks;
  }
  // Stores a string of its own, so the name can be read after the call without relying on the
  // sample.
  void receivePose(const engine::PoseSample& pose) override { lastState = std::string(pose.state); }
  int moves = 0, iks = 0;
  std::string lastState;
};

TEST_F(AnimTest, MoveIkAndPosePassesFollowEachUpdate) {
  auto& mover = figure.addComponent<Mover>();
  auto c = std::make_shared<AnimatorController>("keeper");
  c->addState("move left", 1.0f).loop();
  animator.setController(c);
  frames(5);
  EXPECT_EQ(mover.moves, 0);  // no root motion asked for
  // The IK pass runs once a frame even with root motion off, unlike the move pass.
  EXPECT_EQ(mover.iks, 5);
  EXPECT_EQ(mover.lastState, "move left");
  EXPECT_FLOAT_EQ(animator.ikPositionWeight(engine::IKGoal::LeftHand), 1);
  EXPECT_EQ(animator.ikPosition(engine::IKGoal::LeftHand), (engine::Vector3{1, 2, 3}));
  EXPECT_FLOAT_EQ(animator.ikPositionWeight(engine::IKGoal::RightHand), 0);
  animator.setApplyRootMotion(true);
  frames(50);
  EXPECT_EQ(mover.moves, 50);
  // 50 frames of 0.02 s make one second, at 0.5 units a second. The earlier five frames add
  // nothing, as the move pass did not run then.
  EXPECT_NEAR(figure.transform().position().x, 0.5f, 1e-4f);
  // Root motion stays on here, so it is the disabled animator alone that stops the move pass.
  animator.setEnabled(false);
  frames(5);
  EXPECT_EQ(mover.moves, 50);
}

}  // namespace
}  // namespace test
