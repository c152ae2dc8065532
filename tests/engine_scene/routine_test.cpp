/*
 * Checks when routines run and what ends them, mostly through the entries in one shared journal.
 * startRoutine() runs a routine up to its first wait within the call; a routine waiting for the
 * next frame is then resumed between onFrame() and onLateFrame(), and one waiting for endOfFrame()
 * after the late step. Runner supplies most of the routines and also notes its own frame steps, so
 * both kinds of entry interleave. Some tests clear the journal after starting a routine, to see
 * the following frames alone.
 */
#include "world_fixture.h"

using namespace engine;
using test::Journal;

namespace {

class Runner : public Behaviour {
 public:
  explicit Runner(Journal& j) : journal(j) {}
  Journal& journal;

  // The name is taken by value because the coroutine keeps running after the caller's argument is
  // gone. With a count of 3 it writes 0, 1 and 2 and ends on the resume after that.
  Routine Steps(std::string name, int count) {
    for (int i = 0; i < count; ++i) {
      journal.push_back(name + std::to_string(i));
      co_await nextFrame();
    }
  }
  // stopAllRoutines() covers the calling routine too, but that takes hold at its next wait, so the
  // code up to co_await still runs.
  Routine StopsEveryone() {
    journal.push_back("stopper.begin");
    stopAllRoutines();
    journal.push_back("stopper.same-step");  // the current step still finishes
    startRoutine(Steps("late", 2));          // started after the stop: survives
    co_await nextFrame();
    journal.push_back("stopper.never");
  }
  Routine EndOfFrameMark() {
    co_await endOfFrame();
    journal.push_back("end-of-frame");
  }
  Routine WaitsGame(double s) {
    co_await waitSeconds(s);
    journal.push_back("game-wait-done");
  }
  Routine WaitsReal(double s) {
    co_await waitRealSeconds(s);
    journal.push_back("real-wait-done");
  }
  Routine Parent() {
    journal.push_back("parent.begin");
    // startRoutine() runs the child's first step before the wait begins, so child0 directly
    // follows parent.begin.
    co_await waitFor(startRoutine(Steps("child", 2)));
    journal.push_back("parent.end");
  }
  void onFrame() override { journal.push_back("frame"); }
  void onLateFrame() override { journal.push_back("late"); }
};

class RoutineTest : public test::SceneTest {
 protected:
  Runner& runner() {
    if (!runner_) runner_ = &GameObject::create("runner").addComponent<Runner>(journal);
    return *runner_;
  }
  Runner* runner_ = nullptr;
};

}  // namespace

TEST_F(RoutineTest, FirstStepRunsAtOnceThenOnePerFrame) {
  runner().startRoutine(runner().Steps("a", 3));
  EXPECT_EQ(journal, (Journal{"a0"}));
  journal.clear();
  frames(1);
  EXPECT_EQ(journal, (Journal{"frame", "a1", "late"}));  // after the per-frame step, before the late one
  frames(3);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a2"), 1);
}

TEST_F(RoutineTest, StopAllFromInsideFinishesTheStepAndSparesLaterRoutines) {
  runner().startRoutine(runner().Steps("other", 5));
  runner().startRoutine(runner().StopsEveryone());
  EXPECT_EQ(journal, (Journal{"other0", "stopper.begin", "stopper.same-step", "late0"}));
  journal.clear();
  frames(3);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "late1"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "stopper.never"), 0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "other1"), 0);
}

TEST_F(RoutineTest, OwnerSwitchedOffEndsItsRoutinesButDisablingDoesNot) {
  RoutineHandle h = runner().startRoutine(runner().Steps("a", 10));
  runner().setEnabled(false);
  frames(1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a1"), 1);
  // Switching the object off ends the routine within the call, with no frame needed;
  // setEnabled(false) above let a1 through.
  runner().gameObject().setActive(false);
  EXPECT_TRUE(h.finished());
  frames(2);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a2"), 0);
}

TEST_F(RoutineTest, DestroyedOwnerEndsItsRoutines) {
  RoutineHandle h = runner().startRoutine(runner().Steps("a", 10));
  destroy(runner().gameObject());
  frames(3);
  EXPECT_TRUE(h.finished());
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a1"), 1);  // the frame of the destroy call still ran
}

TEST_F(RoutineTest, RoutineStartedOnAnotherBehaviourBelongsToIt) {
  Runner& other = GameObject::create("other").addComponent<Runner>(journal);
  // The body runs with runner() as its this, but the behaviour that started it owns it, so
  // switching off the runner's object leaves it alive.
  RoutineHandle h = other.startRoutine(runner().Steps("x", 10));
  runner().gameObject().setActive(false);
  EXPECT_FALSE(h.finished());
  other.gameObject().setActive(false);
  EXPECT_TRUE(h.finished());
}

TEST_F(RoutineTest, EndOfFrameComesAfterLateSteps) {
  runner().startRoutine(runner().EndOfFrameMark());
  frames(1);
  EXPECT_EQ(journal, (Journal{"frame", "late", "end-of-frame"}));
}

TEST_F(RoutineTest, ScaledWaitsStopAtTimeScaleZeroRealWaitsDoNot) {
  runner().startRoutine(runner().WaitsGame(0.1));
  runner().startRoutine(runner().WaitsReal(0.1));
  world.time().timeScale = 0;
  frames(20);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "real-wait-done"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "game-wait-done"), 0);
  // No game time passed at scale 0, so the wait still needs its full 0.1 s from here.
  world.time().timeScale = 1;
  frames(6);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "game-wait-done"), 1);
}

TEST_F(RoutineTest, WaitingForAnotherRoutine) {
  runner().startRoutine(runner().Parent());
  EXPECT_EQ(journal, (Journal{"parent.begin", "child0"}));
  frames(3);
  auto end = std::find(journal.begin(), journal.end(), "parent.end");
  auto child1 = std::find(journal.begin(), journal.end(), "child1");
  // Needed before the order check: a missing parent.end would be journal.end(), which any found
  // child1 precedes.
  ASSERT_NE(end, journal.end());
  EXPECT_LT(child1, end);
}

TEST_F(RoutineTest, StopOneRoutineAndTimedCalls) {
  RoutineHandle a = runner().startRoutine(runner().Steps("a", 10));
  runner().startRoutine(runner().Steps("b", 10));
  runner().stopRoutine(a);
  int calls = 0;
  runner().invokeRepeating([&] { ++calls; }, 0.25, 0.25);
  const float dt = 0.125f;  // exact in binary, so the count is not at the mercy of rounding
  // Two frames reach 0.25 s and the first call, four more reach 0.75 s and the third, and two more
  // reach 1 s and the fourth.
  frames(2, dt);
  EXPECT_EQ(calls, 1);
  frames(4, dt);
  EXPECT_EQ(calls, 3);
  runner().stopAllRoutines();  // timed calls are not routines
  frames(2, dt);
  EXPECT_EQ(calls, 4);
  runner().cancelInvokes();
  frames(8, dt);
  EXPECT_EQ(calls, 4);
  EXPECT_TRUE(a.finished());
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a1"), 0);
}

namespace {
class Conditional : public Behaviour {
 public:
  bool open = false;
  int passed = 0;
  Routine Gate() {
    auto keep = std::make_shared<int>(1);  // kept by the routine, not by the condition
    co_await waitUntil([this] { return open; });
    passed += *keep;
    co_await waitWhile([this] { return open; });
    passed += *keep;
  }
};
}  // namespace

TEST_F(RoutineTest, WaitUntilAndWhileCheckOncePerFrame) {
  Conditional& c = GameObject::create("gate").addComponent<Conditional>();
  c.startRoutine(c.Gate());
  frames(3);
  EXPECT_EQ(c.passed, 0);
  c.open = true;
  frames(1);
  EXPECT_EQ(c.passed, 1);
  // The gate is still open, so the routine is held in waitWhile() and passed stays at 1 until open
  // turns false.
  frames(2);
  EXPECT_EQ(c.passed, 1);
  c.open = false;
  frames(1);
  EXPECT_EQ(c.passed, 2);
}
