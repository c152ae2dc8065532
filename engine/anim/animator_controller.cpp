/*
 * Builds the state machine an animator runs: parameters, states and transitions sit in vectors and
 * refer to one another by index, with maps from name to index. Adding a state or transition
 * returns a builder for that entry, whose chained calls fill in the details. Unusable input does
 * not stop the build: numbers fall back to a usable value, and unknown names to an index that
 * matches nothing. Names are resolved at the moment of the call, so states and parameters must be
 * added before the transitions and conditions that name them.
 */
#include "engine/anim/animator_controller.h"

#include <cmath>

#include "engine/base/log.h"

namespace engine {

namespace {

// The least length of a state in seconds. The animator divides by the length, so zero must not get
// through.
constexpr float kShortestState = 1.0f / 60.0f;

std::string quoted(std::string_view s) {
  std::string out(1, '"');
  out.append(s);
  out += '"';
  return out;
}

// Tells whether a condition makes sense for a parameter type. A trigger can only be tested for
// being set, and a float only by greater or less, not for equality.
bool fitsType(Condition mode, ParameterType type) {
  switch (mode) {
    case Condition::If: return type == ParameterType::Trigger || type == ParameterType::Bool;
    case Condition::IfNot: return type == ParameterType::Bool;
    case Condition::Greater:
    case Condition::Less: return type == ParameterType::Float || type == ParameterType::Int;
    case Condition::Equals:
    case Condition::NotEqual: return type == ParameterType::Int;
  }
  return false;
}

ControllerState makeState(std::string name, float length) {
  ControllerState s;
  s.name = std::move(name);
  s.length = length;
  return s;
}

}  // namespace

AnimatorController::StateBuilder& AnimatorController::StateBuilder::loop(bool on) {
  state().loop = on;
  return *this;
}

AnimatorController::StateBuilder& AnimatorController::StateBuilder::speed(float speed) {
  // Speed 0 is allowed and holds the state at its start time.
  if (!std::isfinite(speed) || speed < 0) {
    log::warning("animation: state " + quoted(state().name) + " has speed " + std::to_string(speed) + ", using 0");
    speed = 0;
  }
  state().speed = speed;
  return *this;
}

AnimatorController::StateBuilder& AnimatorController::StateBuilder::event(float normalizedTime, std::string name) {
  if (!std::isfinite(normalizedTime) || normalizedTime < 0 || normalizedTime > 1) {
    log::warning("animation: event " + quoted(name) + " of state " + quoted(state().name) + " at " +
                 std::to_string(normalizedTime) + " lies outside 0..1 and is clamped");
    // 1.5 becomes 1 and -0.2 becomes 0, but an infinite time becomes 0, not 1, as it fails the
    // finite test first.
    normalizedTime = std::isfinite(normalizedTime) ? std::fmin(std::fmax(normalizedTime, 0.0f), 1.0f) : 0.0f;
  }
  state().events.push_back({normalizedTime, std::move(name)});
  return *this;
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::when(std::string_view parameter,
                                                                                   Condition mode, float threshold) {
  int index = controller_.parameterIndex(parameter);
  if (index < 0) {
    log::error("animation: controller " + quoted(controller_.name()) + " has no parameter " + quoted(parameter) +
               "; the transition never fires");
  } else if (!fitsType(mode, controller_.parameters()[size_t(index)].type)) {
    log::error("animation: parameter " + quoted(parameter) + " cannot be tested that way; the transition never fires");
    index = -1;
  }
  // Added even with index -1. Leaving a bad condition out would loosen the transition, which could
  // then fire on its remaining conditions alone.
  transition().conditions.push_back({index, mode, threshold});
  return *this;
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::exitTime(float normalizedTime) {
  transition().hasExitTime = true;
  // An unusable time falls back to the end of the first pass. Values above 1 are kept and mean
  // later passes.
  transition().exitTime = std::isfinite(normalizedTime) && normalizedTime >= 0 ? normalizedTime : 1.0f;
  return *this;
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::blend(float seconds) {
  // Zero makes the animator switch at once, without a blend.
  transition().blendLength = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f;
  return *this;
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::offset(float normalizedTime) {
  transition().offset = std::isfinite(normalizedTime) && normalizedTime >= 0 ? normalizedTime : 0.0f;
  return *this;
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::toSelf(bool on) {
  // Matters only for any-state transitions; one authored from a state to itself is not held back
  // by it.
  transition().toSelf = on;
  return *this;
}

AnimatorController& AnimatorController::addParameter(std::string name, ParameterType type, float initial) {
  // The first definition wins, unlike a repeated state, which replaces the earlier one.
  if (parameterIndex(name) >= 0) {
    log::error("animation: controller " + quoted(name_) + " already has parameter " + quoted(name));
    return *this;
  }
  // The map takes its copy of the name before the next statement moves it away, and the size
  // before the push is the new entry's index.
  parameterIndex_.emplace(name, int(parameters_.size()));
  parameters_.push_back({std::move(name), type, initial});
  return *this;
}

AnimatorController& AnimatorController::addTrigger(std::string name) {
  return addParameter(std::move(name), ParameterType::Trigger, 0);
}
AnimatorController& AnimatorController::addBool(std::string name, bool initial) {
  return addParameter(std::move(name), ParameterType::Bool, initial ? 1.0f : 0.0f);
}
AnimatorController& AnimatorController::addFloat(std::string name, float initial) {
  return addParameter(std::move(name), ParameterType::Float, initial);
}
AnimatorController& AnimatorController::addInt(std::string name, int initial) {
  // Integers are held as floats, which are exact up to 16777216; larger values may be rounded.
  return addParameter(std::move(name), ParameterType::Int, float(initial));
}

AnimatorController::StateBuilder AnimatorController::addState(std::string name, float lengthSeconds) {
  if (!std::isfinite(lengthSeconds) || lengthSeconds < kShortestState) {
    log::warning("animation: state " + quoted(name) + " has length " + std::to_string(lengthSeconds) + ", using " +
                 std::to_string(kShortestState));
    lengthSeconds = kShortestState;
  }
  int index = stateIndex(name);
  if (index >= 0) {
    log::error("animation: controller " + quoted(name_) + " already has state " + quoted(name) + "; it is replaced");
    // The index stays the same, so transitions already leading to or from this state remain valid.
    // The old speed, loop flag and events are lost.
    states_[size_t(index)] = makeState(std::move(name), lengthSeconds);
    return StateBuilder(*this, index);
  }
  index = int(states_.size());
  stateIndex_.emplace(name, index);
  states_.push_back(makeState(std::move(name), lengthSeconds));
  // The first state added is the one to start in, until setDefaultState names another.
  if (defaultState_ < 0) defaultState_ = index;
  return StateBuilder(*this, index);
}

void AnimatorController::setDefaultState(std::string_view name) {
  // An unknown name leaves the earlier default in place.
  int index = stateIndex(name);
  if (index < 0)
    log::error("animation: no state " + quoted(name) + " to start in");
  else
    defaultState_ = index;
}

// Shared by both kinds of transition. One with an unknown target is still stored, so the caller
// has an entry to chain on; the animator refuses it for its negative target.
AnimatorController::TransitionBuilder AnimatorController::addTransitionFrom(int from, std::string_view to) {
  int target = stateIndex(to);
  if (target < 0) log::error("animation: no state " + quoted(to) + " to go to; the transition never fires");
  StateTransition t;
  t.from = from;
  t.to = target;
  transitions_.push_back(std::move(t));
  return TransitionBuilder(*this, int(transitions_.size()) - 1);
}

AnimatorController::TransitionBuilder AnimatorController::addTransition(std::string_view from, std::string_view to) {
  int source = stateIndex(from);
  if (source < 0) log::error("animation: no state " + quoted(from) + " to leave; the transition never fires");
  // An unknown source can never be the current state.
  return addTransitionFrom(source < 0 ? -2 : source, to);
}

AnimatorController::TransitionBuilder AnimatorController::addAnyStateTransition(std::string_view to) {
  return addTransitionFrom(kAnyState, to);
}

// Gives -1 for an unknown name, which callers must test before using it as an index.
int AnimatorController::stateIndex(std::string_view name) const {
  auto it = stateIndex_.find(std::string(name));
  return it == stateIndex_.end() ? -1 : it->second;
}

int AnimatorController::parameterIndex(std::string_view name) const {
  auto it = parameterIndex_.find(std::string(name));
  return it == parameterIndex_.end() ? -1 : it->second;
}

}  // namespace engine
