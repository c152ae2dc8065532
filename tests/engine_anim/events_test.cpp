// Animation events: once per crossing of their normalised time, at any speed, never while frozen.
#include <cmath>

#include "anim_fixture.h"
#include "engine/base/log.h"

namespace test {
namespace {

using engine::AnimatorController;

// The two speeds multiply: 2 and 1.5 run the state at three times its pace.
struct SpeedCase {
  float animatorSpeed;
  float stateSpeed;
};

// AnimTest is already a test fixture, so only the parameter interface is added.
class EventSpeeds : public AnimTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(EventSpeeds, LoopingStateFiresItsEventOncePerLoopAtItsTime) {
  auto c = std::make_shared<AnimatorController>("runner");
  c->addState("run", 1.0f).loop().speed(GetParam().stateSpeed).event(0.3f, "Step");
  animator.setController(c);
  animator.setSpeed(GetParam().animatorSpeed);
  const float rate = GetParam().animatorSpeed * GetParam().stateSpeed;
  // The state lasts one second, so at rate 3 this covers about 9.03 loops. The ninth event, at
  // 8.3, has passed and the tenth, at 9.3, has not. The extra hundredth keeps the end clear of a
  // loop boundary.
  seconds(3.01f);
  ASSERT_EQ(events.count("Step"), int(std::lround(3 * rate)));
  for (size_t i = 0; i < events.heard.size(); ++i) {
    // Normalised time goes on counting across loops, so event i is due at i + 0.3. The log reads
    // the time after the frame's advance, which makes an event up to one frame's progress late but
    // never early; 1e-4 allows for float rounding.
    float late = events.heard[i].normalizedTime - (float(i) + 0.3f);
    EXPECT_GE(late, -1e-4f) << i;
    EXPECT_LE(late, kFrame * rate + 1e-4f) << i;
  }
}

// The last three cases reach rate 3 by different routes and must all give nine events.
INSTANTIATE_TEST_SUITE_P(Speeds, EventSpeeds,
                         ::testing::Values(SpeedCase{1, 1}, SpeedCase{2, 1}, SpeedCase{3, 1}, SpeedCase{1, 3},
                                           SpeedCase{2, 1.5f}));

TEST_F(AnimTest, OneShotStateFiresEachEventOnceIncludingItsEnds) {
  auto c = std::make_shared<AnimatorController>("kick");
  c->addState("kick", 0.5f).event(0, "Begin").event(0.5f, "TriggerChute").event(1, "End");
  animator.setController(c);
  // Six times the state's length, so an event that wrongly repeated would be counted again.
  seconds(3);
  EXPECT_EQ(events.count("Begin"), 1);
  EXPECT_EQ(events.count("TriggerChute"), 1);
  EXPECT_EQ(events.count("End"), 1);
  EXPECT_GT(animator.normalizedTime(), 1);  // keeps counting past its end, as a one-shot does
}

TEST_F(AnimTest, EventsOfOneFrameComeInTheirOrder) {
  auto c = std::make_shared<AnimatorController>("quick");
  // Late is added before Early on purpose: the order heard must follow the event times, not the
  // order of adding.
  c->addState("quick", 0.1f).loop().event(0.8f, "Late").event(0.2f, "Early");
  animator.setController(c);
  animator.setSpeed(3);  // more than a whole loop in two frames
  frames(2);
  ASSERT_GE(events.heard.size(), 2u);
  for (size_t i = 1; i < events.heard.size(); ++i)
    EXPECT_NE(events.heard[i].name, events.heard[i - 1].name) << "events alternate as the loops pass";
  EXPECT_EQ(events.heard.front().name, "Early");
}

TEST_F(AnimTest, PlayFromANormalisedTimeSkipsEarlierEvents) {
  auto c = std::make_shared<AnimatorController>("keeper");
  c->addState("idle", 1.0f).loop();
  c->addState("save", 1.0f).event(0.2f, "Early").event(0.8f, "Catch");
  animator.setController(c);
  frames(3);
  // 0.6 lies between the two events: 0.2 is already behind and 0.8 still ahead. The state does not
  // loop, so Early never comes round again.
  animator.play("save", 0.6f);
  // Checked before any frame runs, because play() switches state and time at once.
  EXPECT_EQ(state(), "save");
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.6f);
  seconds(1);
  EXPECT_EQ(events.count("Early"), 0);
  EXPECT_EQ(events.count("Catch"), 1);
}

TEST_F(AnimTest, EventAtTheStartTimeOfPlayFires) {
  auto c = std::make_shared<AnimatorController>("keeper");
  c->addState("idle", 1.0f).loop();
  c->addState("save", 1.0f).event(0.5f, "Mid");
  animator.setController(c);
  // The start time equals the event's time exactly, so the first frame has to include its lower
  // bound.
  animator.play("save", 0.5f);
  frames(1);
  EXPECT_EQ(events.count("Mid"), 1);
}

TEST_F(AnimTest, DisabledMachineFreezesAndFiresNothing) {
  auto c = std::make_shared<AnimatorController>("keeper");
  c->addTrigger("Dive");
  c->addState("idle", 0.2f).loop().event(0.5f, "Tick");
  c->addState("save", 1.0f);
  c->addTransition("idle", "save").whenTrigger("Dive");
  animator.setController(c);
  frames(3);
  animator.setEnabled(false);
  // Time and count are noted after disabling. Two seconds would otherwise run the 0.2-second loop
  // ten times.
  const float frozenAt = animator.normalizedTime();
  const int ticks = events.count("Tick");
  // Set while the machine is disabled; it has to be kept, not dropped, for the transition to
  // happen after enabling.
  animator.setTrigger("Dive");
  seconds(2);
  EXPECT_EQ(events.count("Tick"), ticks);
  EXPECT_FLOAT_EQ(animator.normalizedTime(), frozenAt);
  EXPECT_EQ(state(), "idle");
  animator.setEnabled(true);
  frames(1);
  EXPECT_EQ(state(), "save");  // the trigger waited
}

// Receivers that change the machine or destroy its object from inside an event.
class Replayer : public engine::Behaviour, public engine::AnimationEventReceiver {
 public:
  // destroyNow takes this receiver along with its object, so nothing that uses its members may
  // follow that call.
  void onAnimationEvent(std::string_view name) override {
    auto* animator = gameObject().getComponent<engine::Animator>();
    if (name == "Jump") animator->play("other");
    if (name == "Vanish") engine::world().destroyNow(gameObject());
  }
};

TEST_F(AnimTest, ReceiverPlayingAnotherStateEndsTheOldStatesEvents) {
  auto c = std::make_shared<AnimatorController>("relay");
  // The state is so short that one frame can pass both events. Jump leaves the state first, so the
  // rest of its events must be dropped even though their time was crossed.
  c->addState("quick", 0.02f).event(0.1f, "Jump").event(0.9f, "Never");
  c->addState("other", 1.0f).loop();
  figure.addComponent<Replayer>();
  animator.setController(c);
  frames(1);
  EXPECT_EQ(state(), "other");
  EXPECT_EQ(events.count("Jump"), 1);
  EXPECT_EQ(events.count("Never"), 0);
}

TEST_F(AnimTest, ReceiverDestroyingItsObjectInAnEventIsSafe) {
  auto c = std::make_shared<AnimatorController>("relay");
  c->addState("quick", 0.02f).event(0.1f, "Vanish").event(0.9f, "After");
  figure.addComponent<Replayer>();
  animator.setController(c);
  // From the Vanish event on, the fixture's `figure`, `animator` and `events` refer to destroyed
  // objects. The check below therefore looks the object up by name and does not read the log.
  frames(3);
  EXPECT_EQ(engine::GameObject::find("figure"), nullptr);
}

TEST_F(AnimTest, EventWithoutReceiverIsLoggedOnce) {
  engine::LogCapture capture;
  auto& lonely = engine::GameObject::create("lonely");
  auto& a = lonely.addComponent<engine::Animator>();
  auto c = std::make_shared<AnimatorController>("c");
  // The event comes round about ten times in the second below, yet only one line may name it.
  c->addState("loop", 0.1f).loop().event(0.5f, "Nobody");
  a.setController(c);
  seconds(1);
  int lines = int(std::count_if(capture.lines().begin(), capture.lines().end(),
                                [](const engine::LogLine& l) { return l.text.find("Nobody") != std::string::npos; }));
  EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace test
