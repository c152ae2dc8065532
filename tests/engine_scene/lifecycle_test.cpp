/*
 * Drives a world through scene loads, activation, destruction, pause and quit, and checks the
 * order of the calls its behaviours receive. Recorder components append "name.event" entries to a
 * shared journal, which tests clear to look at one stretch alone. Scenes are builder functions run
 * when loaded: loadNow acts at once, while load and loadInBackground take effect at the end of a
 * frame. Creation and enabling happen outside the frame loop, whereas the first-frame call needs a
 * frame to run.
 */
#include "world_fixture.h"

using namespace engine;
using test::Journal;
using test::Recorder;

namespace {

class WorldTest : public test::SceneTest {
 protected:
  // Scenes are numbered in the order they are added: "first" is 0, "second" is 1, and a scene
  // added by a test becomes 2.
  void SetUp() override {
    world.scenes().add("first", [this](Scene&) {
      recorded("a");
      Recorder& b = recorded("b");
      recorded("b-child", &b.transform());
      // The object is switched off before it gets its Recorder; added to an active object, the
      // Recorder would be created and enabled along with the others.
      GameObject& sleeping = GameObject::create("sleeping");
      sleeping.setActive(false);
      sleeping.addComponent<Recorder>(journal, "sleeping");
    });
    world.scenes().add("second", [this](Scene&) { recorded("c"); });
  }
};

// Finds another object from its creation call: everything of the scene exists by then.
class Finder : public Behaviour {
 public:
  // Runs after the scene's builder has returned, so the lookup also finds objects created later in
  // the builder than this component.
  void onCreate() override { found = GameObject::find("later") != nullptr; }
  bool found = false;
};

}  // namespace

// Each behaviour gets create and enable as a pair, in the order of the builder. The first-frame
// calls follow as a separate round, and "sleeping" leaves no entry at all.
TEST_F(WorldTest, SceneObjectsAreAllCreatedBeforeAnyFirstFrame) {
  world.loadNow(0);
  frames(1);
  EXPECT_EQ(journal, (Journal{"a.create", "a.enable", "b.create", "b.enable", "b-child.create", "b-child.enable",
                              "a.first", "b.first", "b-child.first"}));
}

TEST_F(WorldTest, InactiveObjectWaitsForActivation) {
  world.loadNow(0);
  frames(1);
  journal.clear();
  EXPECT_EQ(GameObject::find("sleeping"), nullptr);  // find sees active objects only
  GameObject* sleeping = nullptr;
  // Since find passes over inactive objects, the sleeping one has to be reached through the
  // scene's roots.
  for (auto& root : world.activeScene().roots())
    if (root->name() == "sleeping") sleeping = root.get();
  ASSERT_NE(sleeping, nullptr);
  // The overdue create and enable run inside setActive, before any frame.
  sleeping->setActive(true);
  EXPECT_EQ(journal, (Journal{"sleeping.create", "sleeping.enable"}));
  frames(1);
  EXPECT_EQ(journal.back(), "sleeping.first");
  journal.clear();
  // Create and first happen once in a behaviour's life; switching off and on again repeats just
  // disable and enable.
  sleeping->setActive(false);
  sleeping->setActive(true);
  EXPECT_EQ(journal, (Journal{"sleeping.disable", "sleeping.enable"}));
}

TEST_F(WorldTest, FindInCreationSeesTheWholeScene) {
  world.scenes().add("finder", [](Scene&) {
    // Finder is added while "later" does not exist yet, so an immediate creation call would leave
    // `found` false.
    GameObject::create("first").addComponent<Finder>();
    GameObject::create("later");
  });
  world.loadNow(2);
  EXPECT_TRUE(findObjectOfType<Finder>()->found);
}

TEST_F(WorldTest, HandlesEmptyAfterDestructionAtFrameEnd) {
  world.loadNow(0);
  GameObject* b = GameObject::find("b");
  Ref<GameObject> ref(b);
  // Taken from the child to show that destroying "b" also ends everything below it and empties
  // handles to it.
  Ref<Recorder> child(b->transform().child(0)->gameObject().getComponent<Recorder>());
  destroy(*b);
  EXPECT_TRUE(ref);  // still there until the frame ends
  frames(1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(child);
  EXPECT_EQ(GameObject::find("b-child"), nullptr);
  EXPECT_NE(std::find(journal.begin(), journal.end(), "b-child.destroy"), journal.end());
}

// destroyNow empties the handle before it returns. The delay of 0.1 seconds must outlast four
// frames and be over by the sixth, so these counts depend on the fixture's frame length.
TEST_F(WorldTest, ImmediateAndDelayedDestruction) {
  world.loadNow(0);
  Ref<GameObject> a(GameObject::find("a"));
  world.destroyNow(*a);
  EXPECT_FALSE(a);
  Ref<GameObject> b(GameObject::find("b"));
  destroy(*b, 0.1);
  frames(4);
  EXPECT_TRUE(b);
  frames(2);
  EXPECT_FALSE(b);
}

// Loading ends the old scene's objects except those marked with keepAcrossLoads. The kept object
// remains the same instance, so the old pointer still equals what find returns.
TEST_F(WorldTest, KeptObjectSurvivesLoadOthersEnd) {
  world.loadNow(0);
  Ref<GameObject> a(GameObject::find("a"));
  Ref<GameObject> b(GameObject::find("b"));
  keepAcrossLoads(*a);
  int loads = 0;
  // Registered after the first loadNow, so the count covers just the load of "second".
  world.scenes().onLoaded([&](Scene& s) {
    ++loads;
    EXPECT_EQ(s.name(), "second");
  });
  ASSERT_TRUE(world.scenes().load("second"));
  EXPECT_EQ(world.scenes().activeName(), "first");  // the load waits for the end of the frame
  frames(1);
  EXPECT_EQ(world.scenes().activeName(), "second");
  EXPECT_EQ(world.scenes().activeIndex(), 1);
  EXPECT_EQ(loads, 1);
  EXPECT_TRUE(a);
  EXPECT_FALSE(b);
  EXPECT_EQ(GameObject::find("a"), a.get());
  EXPECT_NE(GameObject::find("c"), nullptr);
}

// An index out of range and an unknown name are both refused at the call, and no load is left
// waiting for the frame end.
TEST_F(WorldTest, UnknownSceneLeavesTheCurrentOne) {
  world.loadNow(0);
  EXPECT_FALSE(world.scenes().load(7));
  EXPECT_FALSE(world.scenes().load("nowhere"));
  frames(1);
  EXPECT_EQ(world.scenes().activeName(), "first");
}

// With activation held back, progress stops at 0.9 and the old scene stays active however many
// frames pass. Once released, one frame completes the switch.
TEST_F(WorldTest, BackgroundLoadHoldsAtNinetyPercent) {
  world.loadNow(0);
  auto load = world.scenes().loadInBackground(1);
  // Set before any frame runs, so the load can't activate first.
  load->allowActivation = false;
  frames(10);
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_FALSE(load->done);
  EXPECT_EQ(world.scenes().activeName(), "first");
  load->allowActivation = true;
  frames(1);
  EXPECT_TRUE(load->done);
  EXPECT_FLOAT_EQ(load->progress, 1.0f);
  EXPECT_EQ(world.scenes().activeName(), "second");
}

TEST_F(WorldTest, TimeSinceSceneLoad) {
  world.loadNow(0);
  frames(10);
  world.scenes().load(1);
  // This frame performs the load at its end, so it adds nothing to the time since loading; the
  // five frames after it do.
  frames(1);
  frames(5);
  EXPECT_NEAR(world.time().timeSinceSceneLoad(), 5 * kFrame, 1e-6);
}

// Outside a scene builder a behaviour is created and enabled as soon as it is added, which is why
// r.enable precedes r.disable. The first-frame call is held back until a frame finds it enabled.
TEST_F(WorldTest, DisabledBehaviourGetsNoFramesAndStartsWhenEnabled) {
  Recorder& r = recorded("r");
  // Turns on the frame and late entries, which would otherwise be left out of the journal.
  r.noteFrames = true;
  r.setEnabled(false);
  frames(2);
  EXPECT_EQ(journal, (Journal{"r.create", "r.enable", "r.disable"}));
  journal.clear();
  r.setEnabled(true);
  frames(1);
  EXPECT_EQ(journal, (Journal{"r.enable", "r.first", "r.frame", "r.late"}));
}

// Pause, resume and quit reach active children as well as roots, but not the sleeping object. A
// second quit sends no further call.
TEST_F(WorldTest, PauseAndQuitReachActiveBehaviours) {
  world.loadNow(0);
  frames(1);
  journal.clear();
  world.pause(true);
  world.pause(false);
  world.quit();
  world.quit();  // once only
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.pause"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "b-child.resume"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.quit"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "sleeping.quit"), 0);
  EXPECT_TRUE(world.quitRequested());
}

TEST_F(WorldTest, FindByNamePathAndTag) {
  world.loadNow(0);
  // Moves the child out of the "Untagged" group, leaving "a" and "b" as the two active objects
  // counted below.
  GameObject::find("b-child")->setTag("Ball");
  EXPECT_EQ(GameObject::find("b/b-child"), GameObject::find("b-child"));
  // A leading slash starts the path at the scene's roots; without it the same path still matches
  // here.
  EXPECT_EQ(GameObject::find("/b/b-child"), GameObject::find("b-child"));
  EXPECT_EQ(GameObject::find("a/b-child"), nullptr);
  EXPECT_EQ(GameObject::findWithTag("Ball")->name(), "b-child");
  EXPECT_EQ(GameObject::findAllWithTag("Untagged").size(), 2u);
  EXPECT_EQ(findObjectsOfType<Recorder>().size(), 3u);  // the sleeping one is inactive
  EXPECT_NE(GameObject::find("b")->getComponentInChildren<Recorder>(), nullptr);
}
