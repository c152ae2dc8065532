/*
 * Hands enable changes and routine requests to the World, which does the work. The flag passed
 * with a routine marks timed calls (true) or plain routines (false), so that either kind can be
 * stopped without the other.
 */
#include "engine/scene/component.h"

#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  World& w = world();
  // Before creation, or on an inactive object, only the flag changes.
  if (!created_ || !gameObject_->activeInHierarchy()) return;
  if (on)
    w.enable(*this);
  else
    w.disable(*this);
}

Behaviour::~Behaviour() {
  if (World::exists()) {
    World& w = world();
    w.stopRoutines(*this, true);
    w.stopRoutines(*this, false);
    w.forget(*this);
  }
}

RoutineHandle Behaviour::startRoutine(Routine routine) {
  return world().startRoutine(*this, std::move(routine), false);
}

void Behaviour::stopRoutine(const RoutineHandle& routine) { world().stopRoutine(routine); }

void Behaviour::stopAllRoutines() { world().stopRoutines(*this, false); }

namespace {
Routine repeatCall(std::function<void()> call, double delay, double period) {
  co_await waitSeconds(delay);
  for (;;) {
    call();
    if (period <= 0) co_return;
    co_await waitSeconds(period);
  }
}
}  // namespace

RoutineHandle Behaviour::invokeRepeating(std::function<void()> call, double delay, double period) {
  return world().startRoutine(*this, repeatCall(std::move(call), delay, period), true);
}

void Behaviour::cancelInvokes() { world().stopRoutines(*this, true); }

}  // namespace engine
