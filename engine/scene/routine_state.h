#pragma once
// The scheduler's record of one started routine (private to the world).
#include "engine/scene/world.h"

namespace engine {

struct World::RoutineState {
  Routine::Handle handle;
  Behaviour* owner;
  std::shared_ptr<RoutineStatus> status = std::make_shared<RoutineStatus>();
  bool timedCall;
  bool killed = false;
  bool running = false;
  Wait wait;
  double until = 0;      // for timed waits, on the clock the wait uses
  int64_t setFrame = 0;  // frame in which the wait began
  int64_t setFixedStep = 0;
  bool setAtEndOfFrame = false;
};

}  // namespace engine
