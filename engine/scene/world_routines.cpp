// The routine scheduler of the world.
#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/routine_state.h"

namespace engine {

// A missing routine gives back an empty handle, and nothing is queued for it.
RoutineHandle World::startRoutine(Behaviour& owner, Routine routine, bool timedCall) {
  Routine::Handle handle = routine.release();
  if (!handle) return {};
  // No step runs for an owner that is inactive or due for destruction: the coroutine frame is
  // freed here and the caller gets a handle already marked finished, so a routine waiting on it
  // goes on.
  if (!owner.gameObject().activeInHierarchy() || owner.destroyRequested()) {
    log::warning("routine not started: '" + owner.gameObject().name() + "' is inactive");
    handle.destroy();
    auto status = std::make_shared<RoutineStatus>();
    status->finished = true;
    return RoutineHandle(status);
  }
  routines_.push_back(std::make_unique<RoutineState>());
  // The state sits behind a unique_ptr, so this reference stays good when the first step starts
  // more routines and the vector grows.
  RoutineState& r = *routines_.back();
  r.handle = handle;
  r.owner = &owner;
  r.timedCall = timedCall;
  RoutineHandle result(r.status);
  advance(r);  // the first step runs at once
  return result;
}

void World::advance(RoutineState& r) {
  r.running = true;
  r.handle.resume();
  r.running = false;
  // A stop made from inside the step only sets killed, since a coroutine cannot be destroyed while
  // it runs; its frame is freed here, once the step has returned.
  if (r.killed || r.handle.done()) {
    finish(r);
    return;
  }
  r.wait = std::move(r.handle.promise().wait);
  r.setFrame = time_.frameCount;
  r.setFixedStep = fixedSteps_;
  r.setAtEndOfFrame = phase_ == Phase::EndOfFrame;
  if (r.wait.kind == Wait::Kind::GameSeconds) r.until = time_.time + r.wait.seconds;
  if (r.wait.kind == Wait::Kind::RealSeconds) r.until = time_.unscaledTime + r.wait.seconds;
}

void World::finish(RoutineState& r) {
  if (r.handle) r.handle.destroy();
  r.handle = {};
  r.status->finished = true;
  r.killed = true;
}

bool World::ready(RoutineState& r, Phase phase) const {
  using K = Wait::Kind;
  switch (r.wait.kind) {
    // A wait set earlier in frame 7 ends at the close of frame 7; one set during that closing
    // phase waits for frame 8.
    case K::EndOfFrame: return phase == Phase::EndOfFrame && (r.setFrame < time_.frameCount || !r.setAtEndOfFrame);
    case K::FixedStep: return phase == Phase::Fixed && r.setFixedStep < fixedSteps_;
    default: break;
  }
  // The remaining waits last until the frame phase of a later frame, even zero seconds or a
  // condition already true.
  if (phase != Phase::Frame || r.setFrame >= time_.frameCount) return false;
  switch (r.wait.kind) {
    case K::NextFrame: return true;
    case K::GameSeconds: return time_.time >= r.until;
    case K::RealSeconds: return time_.unscaledTime >= r.until;
    case K::Until: return !r.wait.condition || r.wait.condition();
    case K::Routine: return !r.wait.routine || r.wait.routine->finished;
    default: return false;
  }
}

void World::resumeRoutines(Phase phase) {
  Phase outer = phase_;
  phase_ = phase;
  // Routines started while this runs wait for a later phase; they are not visited now.
  for (size_t i = 0, n = routines_.size(); i < n; ++i) {
    RoutineState& r = *routines_[i];
    if (r.killed || !ready(r, phase)) continue;
    advance(r);
  }
  phase_ = outer;
  // States are erased only after the indexed loop, and one whose step is still on the stack is
  // kept, because advance reads it on return.
  std::erase_if(routines_, [](const std::unique_ptr<RoutineState>& r) { return r->killed && !r->running; });
}

void World::stopRoutine(const RoutineHandle& routine) {
  for (auto& r : routines_) {
    if (r->status != routine.status() || r->killed) continue;
    r->killed = true;
    if (!r->running) finish(*r);  // a running routine ends when its current step returns
  }
}

void World::stopRoutines(Behaviour& owner, bool timedCalls) {
  for (auto& r : routines_) {
    if (r->owner != &owner || r->timedCall != timedCalls || r->killed) continue;
    r->killed = true;
    if (!r->running) finish(*r);
  }
}

}  // namespace engine
