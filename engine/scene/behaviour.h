#pragma once
// A behaviour is a component with the full lifecycle: per-frame and fixed steps,
// application pause and quit, contacts and triggers, animator passes, and routines.
#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine {

class Collider;
struct Contact;

class Behaviour : public Component {
 public:
  ~Behaviour() override;

  // Before its first per-frame step (and before its first fixed step).
  virtual void onFirstFrame() {}
  virtual void onFrame() {}
  virtual void onFixedStep() {}
  virtual void onLateFrame() {}
  // Paused (true) or resumed (false): one call serves both.
  virtual void onPause(bool paused) { (void)paused; }
  virtual void onQuit() {}
  virtual void onContactEnter(const Contact& c) { (void)c; }
  virtual void onContactStay(const Contact& c) { (void)c; }
  virtual void onContactExit(const Contact& c) { (void)c; }
  virtual void onTriggerEnter(Collider& other) { (void)other; }
  virtual void onTriggerStay(Collider& other) { (void)other; }
  virtual void onTriggerExit(Collider& other) { (void)other; }
  virtual void onAnimatorIK(int layer) { (void)layer; }
  virtual void onAnimatorMove() {}

  // Routines owned by this behaviour. They end when it is destroyed or its object is
  // deactivated; disabling the behaviour alone leaves them running.
  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(const RoutineHandle& routine);
  // Stops every routine started so far; the calling routine finishes its current step.
  void stopAllRoutines();

  // Repeating timed calls in game time: first after `delay`, then every `period` seconds
  // (a period of 0 calls once).
  RoutineHandle invokeRepeating(std::function<void()> call, double delay, double period);
  RoutineHandle invoke(std::function<void()> call, double delay) { return invokeRepeating(std::move(call), delay, 0); }
  void cancelInvokes();
  bool started() const { return started_; }

 private:
  friend class World;
  bool started_ = false;
  bool queuedForStart_ = false;
  size_t slot_ = static_cast<size_t>(-1);  // index in the world's behaviour list
};

}  // namespace engine
