/*
 * Drives the frame and the life of every object in it. Each step advances the clock, runs
 * first-frame calls, fixed steps, frame calls, routines, systems and late calls, and only then
 * destroys, loads and compacts. Creation is held back while a tree is being built, and destruction
 * is queued, so game code does not normally lose objects under its feet. Callbacks may still add,
 * disable or destroy things, which is why flags are set before calls and weak references are
 * checked after them.
 */
#include "engine/scene/routine_state.h"

#include <algorithm>
#include <cassert>

#include "engine/base/log.h"

namespace engine {

namespace {
World* currentWorld = nullptr;
}

// Index -1 marks scenes that do not come from the build list; the unnamed one stands in until the
// first load.
World::World()
    : activeScene_(std::make_unique<Scene>("", -1)), keptScene_(std::make_unique<Scene>("KeptAcrossLoads", -1)) {
  assert(!currentWorld && "only one world at a time");
  currentWorld = this;
}

World::~World() {
  // The list is read again each time, so a root added by a destroy callback is ended too.
  for (Scene* s : {activeScene_.get(), keptScene_.get()})
    while (!s->roots_.empty()) destroyNow(*s->roots_.back());
  routines_.clear();
  systemOrder_.clear();
  systems_.clear();
  // Cleared last, so callbacks run during the teardown can still reach World::current().
  currentWorld = nullptr;
}

World& World::current() {
  assert(currentWorld && "no world exists");
  return *currentWorld;
}

bool World::exists() { return currentWorld != nullptr; }

// ---- lifecycle ----------------------------------------------------------------------------

void World::componentAttached(Component& c) {
  // During a build the component's object may still lack its siblings and children; endBuild runs
  // the creation calls.
  if (buildDepth_ > 0) {
    awaitingCreation_.emplace_back(&c);
    return;
  }
  if (c.gameObject().activeInHierarchy()) createAndEnable(c);
}

void World::createAndEnable(Component& c) {
  if (!c.created_) {
    // Set before onCreate, so a nested activation cannot create the component twice.
    c.created_ = true;
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
      // The slot lets forget() find the entry without a search.
      b->slot_ = behaviours_.size();
      behaviours_.push_back(b);
    }
    Ref<Component> alive(&c);
    c.onCreate();
    if (!alive) return;
  }
  // Checked anew because onCreate may have disabled the component, deactivated its object or asked
  // for its destruction.
  if (c.enabled_ && c.gameObject().activeInHierarchy() && !c.destroyRequested()) enable(c);
}

void World::enable(Component& c) {
  if (c.live_) return;
  // live_ pairs the callbacks: onEnable comes only from not live, onDisable only from live, so
  // repeated calls do nothing.
  c.live_ = true;
  c.onEnable();
  if (auto* b = dynamic_cast<Behaviour*>(&c); b && !b->started_ && !b->queuedForStart_) {
    b->queuedForStart_ = true;
    startQueue_.emplace_back(b);
  }
}

void World::disable(Component& c) {
  if (!c.live_) return;
  c.live_ = false;
  c.onDisable();
}

void World::refreshActive(GameObject& object, bool parentActive) {
  bool active = parentActive && object.activeSelf_;
  // The children's state follows from this one, so an unchanged value means nothing below changes
  // either.
  if (active == object.activeInHierarchy_) return;
  object.activeInHierarchy_ = active;
  // In a build only the flags change; endBuild later creates the components whose objects ended up
  // active.
  if (buildDepth_ == 0) {
    Ref<GameObject> alive(&object);
    // Components may add components or children from their calls: walk by index.
    for (size_t i = 0; i < object.components_.size() && alive; ++i) {
      Component& c = *object.components_[i];
      if (active) {
        createAndEnable(c);
      } else {
        disable(c);
        if (auto* b = dynamic_cast<Behaviour*>(&c)) {
          // Deactivating the object ends both its timed calls and its ordinary routines; disable()
          // alone stops neither.
          stopRoutines(*b, false);
          stopRoutines(*b, true);
        }
      }
    }
    if (!alive) return;
  }
  for (size_t i = 0; i < object.children_.size(); ++i) refreshActive(*object.children_[i], active);
}

void World::runStarts() {
  // Starts may queue further starts; those run in the same pass.
  for (size_t i = 0; i < startQueue_.size(); ++i) {
    Behaviour* b = startQueue_[i].get();
    if (!b) continue;
    // Cleared before the test below, or a behaviour skipped while disabled could never be queued
    // again.
    b->queuedForStart_ = false;
    if (b->started_ || !b->isActiveAndEnabled()) continue;  // re-queued when enabled again
    // Set before the call, so disabling and enabling inside onFirstFrame does not queue it a
    // second time.
    b->started_ = true;
    b->onFirstFrame();
  }
  startQueue_.clear();
}

void World::forget(Behaviour& b) {
  if (b.slot_ < behaviours_.size() && behaviours_[b.slot_] == &b) {
    // Leaves a hole instead of erasing, which keeps the other slots right until compactBehaviours
    // renumbers them.
    behaviours_[b.slot_] = nullptr;
    behavioursHoles_ = true;
  }
  b.slot_ = static_cast<size_t>(-1);
}

void World::compactBehaviours() {
  if (!behavioursHoles_) return;
  std::erase(behaviours_, nullptr);
  for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->slot_ = i;
  behavioursHoles_ = false;
}

// ---- building -----------------------------------------------------------------------------

void World::beginBuild(Scene* target) {
  // Builds may nest: only the outermost sets the target, and only its matching endBuild starts the
  // creation calls.
  if (buildDepth_++ == 0) buildTarget_ = target;
}

void World::endBuild() {
  if (--buildDepth_ > 0) return;
  buildTarget_ = nullptr;
  // Every object of the tree exists now: run their creation calls in the order they were added.
  auto waiting = std::move(awaitingCreation_);
  // Creation calls may start builds of their own, which then fill an empty list while this one is
  // walked.
  awaitingCreation_.clear();
  for (auto& ref : waiting)
    if (Component* c = ref.get(); c && c->gameObject().activeInHierarchy()) createAndEnable(*c);
}

// ---- destruction --------------------------------------------------------------------------

void World::destroy(GameObject& object, double delaySeconds) {
  if (delaySeconds > 0) {
    // Due in scaled time: a delay of 2 asked for at time 10 falls due at 12, and a time scale of 0
    // holds it.
    delayedDestroy_.push_back({Ref<GameObject>(&object), time_.time + delaySeconds});
    return;
  }
  // Repeated requests queue the object once.
  if (object.destroyRequested_) return;
  object.destroyRequested_ = true;
  destroyQueue_.emplace_back(&object);
}

void World::destroy(Component& component) {
  if (component.destroyRequested_) return;
  component.destroyRequested_ = true;
  destroyQueue_.emplace_back(&component);
}

void World::endLife(Component& c) {
  disable(c);
  if (auto* b = dynamic_cast<Behaviour*>(&c)) {
    stopRoutines(*b, false);
    stopRoutines(*b, true);
    forget(*b);
  }
}

void World::endLife(GameObject& object) {
  for (auto& c : object.components_) endLife(*c);
  for (auto& child : object.children_) endLife(*child);
}

namespace {
// Parents come before children, and a component that never had onCreate gets no onDestroy.
void callDestroy(GameObject& object) {
  for (auto& c : object.components())
    if (c->created()) c->onDestroy();
  for (auto& child : object.children()) callDestroy(*child);
}
}  // namespace

void World::destroyNow(GameObject& object) {
  object.destroyRequested_ = true;
  // The whole tree is disabled and its routines stopped before the first onDestroy, while all its
  // objects still exist.
  endLife(object);
  callDestroy(object);
  auto& list = object.transform_.siblings();
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &object; });
  // Erasing the owning pointer frees the object with its components and children; the reference is
  // dead from here on.
  if (it != list.end()) list.erase(it);
}

void World::destroyNow(Component& component) {
  component.destroyRequested_ = true;
  endLife(component);
  if (component.created()) component.onDestroy();
  auto& list = component.gameObject().components_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &component; });
  if (it != list.end()) list.erase(it);
}

void World::flushDestroyed() {
  for (auto& d : delayedDestroy_)
    if (d.object && time_.time >= d.at) destroy(*d.object);
  // Also drops the entries just passed to destroy(), as their request flag is now set.
  std::erase_if(delayedDestroy_, [&](const DelayedDestroy& d) { return !d.object || d.object->destroyRequested_; });

  while (!destroyQueue_.empty()) {
    // Destroy callbacks may queue more objects; they land in the emptied queue and the outer loop
    // takes them in this same flush.
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& ref : queue) {
      Object* o = ref.get();
      if (!o) continue;  // already gone with its parent
      if (auto* g = dynamic_cast<GameObject*>(o))
        destroyNow(*g);
      else if (auto* c = dynamic_cast<Component*>(o))
        destroyNow(*c);
    }
  }
}

void World::keepAcrossLoads(GameObject& object) {
  Transform& root = object.transform().root();
  GameObject& top = root.gameObject();
  if (&top != &object) log::warning("'" + object.name() + "' is not a root object: its root is kept instead");
  if (top.scene_ == keptScene_.get()) return;
  auto& list = top.scene_->roots_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &top; });
  if (it == list.end()) return;
  auto self = std::move(*it);
  list.erase(it);
  // The subtree's scene pointers must follow, since siblings() finds a root's list through them.
  Transform::placeInScene(top, keptScene_.get());
  keptScene_->roots_.push_back(std::move(self));
}

// ---- scenes -------------------------------------------------------------------------------

void World::loadNow(int index) {
  if (!scenes_.valid(index)) return;
  // End the old scene whole before the new one is built.
  auto& roots = activeScene_->roots_;
  while (!roots.empty()) destroyNow(*roots.back());
  activeScene_ = std::make_unique<Scene>(scenes_.entries_[index].name, index);
  time_.sceneLoadTime = time_.time;
  forEachSystem([](System& s) { s.sceneLoading(); });
  // Holds creation calls until the builder has made everything; systems and then listeners see the
  // scene after those calls, but first-frame calls wait for runStarts.
  beginBuild(activeScene_.get());
  scenes_.entries_[index].builder(*activeScene_);
  endBuild();
  forEachSystem([&](System& s) { s.sceneLoaded(*activeScene_); });
  for (auto& listener : scenes_.listeners_) listener(*activeScene_);
}

void World::performPendingLoad() {
  if (!scenes_.pending_) return;
  auto request = *scenes_.pending_;
  if (request.background) {
    BackgroundLoad& b = *request.background;
    // From 0 the progress reads 0.3, 0.6 and 0.9 after three frames; the fourth opens the scene if
    // activation is allowed.
    if (b.progress < 0.9f) {
      // Nothing is read from disk: the progress rises over a few frames so screens can show it.
      b.progress = std::min(0.9f, b.progress + 0.3f);
      return;
    }
    // The request stays pending and is tried again next frame.
    if (!b.allowActivation) return;
  }
  // Cleared before loading, so a load requested by the new scene's own code is kept for the next
  // frame.
  scenes_.pending_.reset();
  loadNow(request.index);
  if (request.background) {
    request.background->progress = 1.0f;
    request.background->done = true;
  }
}

// ---- application events -------------------------------------------------------------------

void World::pause(bool paused) {
  paused_ = paused;
  if (paused) input_.releaseAll();
  forEachBehaviour([&](Behaviour& b) { b.onPause(paused); });
}

void World::quit() {
  quitRequested_ = true;
  // onQuit goes out once, however often quit is called.
  if (quitDispatched_) return;
  quitDispatched_ = true;
  forEachBehaviour([](Behaviour& b) { b.onQuit(); });
}

// ---- the frame ----------------------------------------------------------------------------

void World::fixedPhase() {
  fixedAccumulator_ += time_.deltaTime;
  const double step = time_.fixedDeltaTime;
  float frameDelta = time_.deltaTime;
  // With a step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over; the next such frame
  // runs three. The small tolerance keeps rounding from putting off a step that is due.
  while (fixedAccumulator_ + 1e-9 >= step) {
    fixedAccumulator_ -= step;
    time_.inFixedStep = true;
    // Code in a fixed step reads the fixed length as deltaTime; the frame's value is put back
    // after each step.
    time_.deltaTime = time_.fixedDeltaTime;
    forEachBehaviour([](Behaviour& b) {
      if (b.started_) b.onFixedStep();
    });
    forEachSystem([&](System& s) { s.fixedStep(time_.fixedDeltaTime); });
    time_.fixedTime += step;
    ++fixedSteps_;
    resumeRoutines(Phase::Fixed);
    time_.inFixedStep = false;
    time_.deltaTime = frameDelta;
  }
}

void World::step(float realSeconds) {
  time_.unscaledDeltaTime = realSeconds;
  // The cap comes before the scale: a stall of 1 s counts as a third of a second, or two thirds at
  // scale 2. unscaledTime still takes the full second.
  time_.deltaTime = std::min(realSeconds, time_.maximumDeltaTime) * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += realSeconds;
  ++time_.frameCount;

  input_.beginFrame();
  runStarts();
  fixedPhase();
  // Behaviours that fixed steps brought in get their first-frame call before this frame's onFrame.
  runStarts();
  forEachBehaviour([](Behaviour& b) {
    if (b.started_) b.onFrame();
  });
  resumeRoutines(Phase::Frame);
  forEachSystem([&](System& s) { s.animate(time_.deltaTime); });
  forEachBehaviour([](Behaviour& b) {
    if (b.started_) b.onLateFrame();
  });
  forEachSystem([&](System& s) { s.render(); });
  resumeRoutines(Phase::EndOfFrame);
  // Destruction comes first, so objects given up in this frame are gone before a new scene is
  // built; compaction comes last because both calls before it leave holes.
  flushDestroyed();
  performPendingLoad();
  compactBehaviours();
}

}  // namespace engine
