#pragma once
// The one world object of a run: clock, input, random source, scenes, resources, systems,
// and the frame loop that calls every behaviour in a fixed order:
//   input → fixed steps (behaviours, then systems: physics and contacts) → first-frame and
//   per-frame steps → routines and timed calls → animation → late steps → rendering →
//   end-of-frame routines → deferred destruction → pending scene load.
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/scene/input.h"
#include "engine/scene/random.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_list.h"
#include "engine/scene/system.h"
#include "engine/scene/time.h"

namespace engine {

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world of this run; exactly one exists at a time.
  static World& current();
  static bool exists();

  Time& time() { return time_; }
  Input& input() { return input_; }
  Random& random() { return random_; }
  SceneList& scenes() { return scenes_; }
  Resources& resources() { return resources_; }
  Scene& activeScene() { return *activeScene_; }

  // A system of type T, made on first use.
  template <class T>
  T& system() {
    auto it = systems_.find(typeid(T));
    if (it == systems_.end()) {
      auto made = std::make_unique<T>();
      T& ref = *made;
      systemOrder_.push_back(made.get());
      systems_.emplace(typeid(T), std::move(made));
      return ref;
    }
    return static_cast<T&>(*it->second);
  }
  template <class T>
  T* findSystem() {
    auto it = systems_.find(typeid(T));
    return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // One frame of `realSeconds` of wall time.
  void step(float realSeconds);
  // Loads the scene at once, outside a frame (used at start).
  void loadNow(int index);

  // Application events.
  void pause(bool paused);
  // Whether the last pause call paused the application (and no resume followed).
  bool paused() const { return paused_; }
  void quit();
  bool quitRequested() const { return quitRequested_; }
  void requestQuit() { quitRequested_ = true; }

  // Objects.
  void destroy(GameObject& object, double delaySeconds = 0);
  void destroy(Component& component);
  void destroyNow(GameObject& object);
  void destroyNow(Component& component);
  // Moves the object's root into the scene kept across loads.
  void keepAcrossLoads(GameObject& object);
  Scene& keptScene() { return *keptScene_; }

  // While building (a scene or a template), creation calls wait until the whole tree exists.
  void beginBuild(Scene* target);
  void endBuild();
  Scene& buildTarget() { return buildTarget_ ? *buildTarget_ : *activeScene_; }

  // Every routine of the world (for the scheduler in routines.cpp and behaviours).
  RoutineHandle startRoutine(Behaviour& owner, Routine routine, bool timedCall);
  void stopRoutine(const RoutineHandle& routine);
  void stopRoutines(Behaviour& owner, bool timedCalls);

  // Calls each active behaviour (for application events and systems that dispatch).
  template <class F>
  void forEachBehaviour(F&& f) {
    for (size_t i = 0, n = behaviours_.size(); i < n; ++i)
      if (Behaviour* b = behaviours_[i]; b && b->isActiveAndEnabled()) f(*b);
  }

 private:
  friend class GameObject;
  friend class Transform;
  friend class Component;
  friend class Behaviour;

  struct RoutineState;

  // Lifecycle plumbing.
  void componentAttached(Component& c);
  void activate(GameObject& object);    // after the object became active in the hierarchy
  void deactivate(GameObject& object);  // after it became inactive
  void createAndEnable(Component& c);
  void enable(Component& c);
  void disable(Component& c);
  void refreshActive(GameObject& object, bool parentActive);
  void runStarts();
  void endLife(GameObject& object);
  void endLife(Component& c);
  void forget(Behaviour& b);

  // By index: a system made during the pass joins it without invalidating the loop.
  template <class F>
  void forEachSystem(F&& f) {
    for (size_t i = 0; i < systemOrder_.size(); ++i) f(*systemOrder_[i]);
  }

  // Frame phases.
  enum class Phase { Outside, Fixed, Frame, EndOfFrame };
  void fixedPhase();
  void resumeRoutines(Phase phase);
  void advance(RoutineState& r);
  bool ready(RoutineState& r, Phase phase) const;
  void finish(RoutineState& r);
  void flushDestroyed();
  void performPendingLoad();
  void compactBehaviours();

  Time time_;
  Input input_;
  Random random_;
  SceneList scenes_;
  Resources resources_;
  std::unique_ptr<Scene> activeScene_;
  std::unique_ptr<Scene> keptScene_;
  std::unordered_map<std::type_index, std::unique_ptr<System>> systems_;
  std::vector<System*> systemOrder_;

  std::vector<Behaviour*> behaviours_;
  bool behavioursHoles_ = false;
  std::vector<Ref<Behaviour>> startQueue_;
  std::vector<std::unique_ptr<RoutineState>> routines_;
  std::vector<Ref<Object>> destroyQueue_;
  struct DelayedDestroy {
    Ref<GameObject> object;
    double at;
  };
  std::vector<DelayedDestroy> delayedDestroy_;

  int buildDepth_ = 0;
  Scene* buildTarget_ = nullptr;
  std::vector<Ref<Component>> awaitingCreation_;

  double fixedAccumulator_ = 0;
  int64_t fixedSteps_ = 0;
  Phase phase_ = Phase::Outside;
  bool paused_ = false;
  bool quitRequested_ = false;
  bool quitDispatched_ = false;
};

// The world of this run.
inline World& world() { return World::current(); }

// Shorthands that game code uses, all acting on the current world.
inline void destroy(GameObject& o, double delaySeconds = 0) { world().destroy(o, delaySeconds); }
inline void destroy(Component& c) { world().destroy(c); }
inline void keepAcrossLoads(GameObject& o) { world().keepAcrossLoads(o); }
// Every object of type T on active objects, in scene order.
template <class T>
std::vector<T*> findObjectsOfType() {
  std::vector<T*> out;
  for (Scene* s : {&world().activeScene(), &world().keptScene()})
    for (auto& root : s->roots())
      for (T* t : root->getComponentsInChildren<T>()) out.push_back(t);
  return out;
}
template <class T>
T* findObjectOfType() {
  auto all = findObjectsOfType<T>();
  return all.empty() ? nullptr : all.front();
}

}  // namespace engine
