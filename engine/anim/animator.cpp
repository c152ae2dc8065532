/*
 * Plays one state, or two during a blend, by advancing their normalised times each frame, firing
 * the events passed and then looking for a transition. Event receivers run in the middle of an
 * update and may call back into the animator, so outside jumps raise a generation number that the
 * event loop compares to abandon the frame. No transition is tried while a blend is under way;
 * when it ends, the target state takes over with the time it has gathered.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/animation_event_receiver.h"
#include "engine/anim/animator_system.h"
#include "engine/math/mathf.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

struct Due {
  double at;
  const std::string* name;
};

}  // namespace

void Animator::setController(AnimatorControllerPtr controller) {
  controller_ = std::move(controller);
  parameters_.reset(controller_.get());
  blending_ = false;
  current_ = Playing{};
  if (controller_ && !controller_->states().empty()) start(current_, controller_->defaultState(), 0);
  ++generation_;
}

void Animator::play(std::string_view state, float normalizedTime) {
  int index = controller_ ? controller_->stateIndex(state) : -1;
  if (index < 0) {
    log::warning("animation: no state \"" + std::string(state) + "\" to play on " + gameObject().name());
    return;
  }
  // Times above 1 are kept: 2.5 starts halfway through the third pass.
  if (!std::isfinite(normalizedTime) || normalizedTime < 0) normalizedTime = 0;
  blending_ = false;
  start(current_, index, normalizedTime);
  ++generation_;
}

const ControllerState* Animator::stateOf(const Playing& p) const {
  if (!controller_ || p.state < 0 || size_t(p.state) >= controller_->states().size()) return nullptr;
  return &controller_->states()[size_t(p.state)];
}

std::string_view Animator::currentStateName() const {
  const ControllerState* s = stateOf(current_);
  return s ? std::string_view(s->name) : std::string_view();
}

std::string_view Animator::nextStateName() const {
  const ControllerState* s = blending_ ? stateOf(next_) : nullptr;
  return s ? std::string_view(s->name) : std::string_view();
}

float Animator::currentStateLength() const {
  const ControllerState* s = stateOf(current_);
  if (!s) return 0;
  // A 2 s state at speed 4 takes 0.5 s. At speed 0 a pass never ends, so the unscaled length is
  // given instead of dividing by zero.
  return s->speed > 0 ? s->length / s->speed : s->length;
}

void Animator::setSpeed(float speed) {
  if (!std::isfinite(speed) || speed < 0) {
    log::warning("animation: speed " + std::to_string(speed) + " on " + gameObject().name() + ", using 0");
    speed = 0;
  }
  speed_ = speed;
}

void Animator::setIKPositionWeight(IKGoal goal, float weight) {
  ik_[size_t(goal)].weight = std::isfinite(weight) ? clamp01(weight) : 0.0f;
}

void Animator::start(Playing& p, int state, double time) {
  p.state = state;
  p.time = time;
  p.justStarted = true;
}

bool Animator::fireEvents(const ControllerState& state, const NormalizedSpan& span) {
  std::vector<Due> due;
  // A long step over a short looping state can pass the same event several times, so the hits of
  // all events are gathered first and sorted by time. The stable sort keeps the authored order for
  // equal times.
  for (const AnimationEvent& e : state.events)
    for (double at : passesOf(e.normalizedTime, state.loop, span)) due.push_back({at, &e.name});
  if (due.empty()) return true;
  std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });

  Ref<Component> self(this);
  const uint64_t generation = generation_;
  for (const Due& d : due) {
    // Collected before any call, because a receiver may add or remove components and upset a loop
    // over the live list.
    std::vector<std::pair<Ref<Component>, AnimationEventReceiver*>> receivers;
    for (const auto& c : gameObject().components())
      if (auto* r = dynamic_cast<AnimationEventReceiver*>(c.get())) receivers.emplace_back(c.get(), r);
    if (receivers.empty() && unheardEvents_.insert(*d.name).second)
      log::warning("animation: event \"" + *d.name + "\" on " + gameObject().name() + " has no receiver");
    // A receiver may change the machine, switch it off or destroy it: the rest of the frame is then void.
    std::string name = *d.name;
    for (auto& [component, receiver] : receivers) {
      if (component && component->isActiveAndEnabled()) receiver->onAnimationEvent(name);
      // The reference is tested first: once a receiver has destroyed this animator, its members
      // must not be read. A changed generation means the state whose events are being fired may be
      // gone with its controller.
      if (!self || generation != generation_ || !isActiveAndEnabled()) return false;
    }
  }
  return true;
}

bool Animator::advance(Playing& p, float dt) {
  const ControllerState* s = stateOf(p);
  if (!s) return false;
  double from = p.time;
  // Time counts passes, not seconds: 0.1 s at speed 2 in a 0.5 s state adds 0.4. The builder's
  // minimum length keeps the divisor above zero.
  p.time += double(dt) * s->speed / s->length;
  NormalizedSpan span{from, p.time, p.justStarted};
  // Cleared before the events fire, because a receiver that calls play sets it again for the new
  // start and that must survive.
  p.justStarted = false;
  return fireEvents(*s, span);
}

bool Animator::ready(const StateTransition& t, double previousTime) const {
  if (t.to < 0) return false;
  // Without this, an any-state transition would restart its own target whenever its conditions
  // held.
  if (t.from == kAnyState && t.to == current_.state && !t.toSelf) return false;
  // Without conditions or an exit time a transition would fire on every frame; it is never taken.
  if (!t.hasExitTime && t.conditions.empty()) return false;
  for (const TransitionCondition& c : t.conditions)
    if (!parameters_.holds(c)) return false;
  if (!t.hasExitTime) return true;
  // Not null here: update tries transitions only after the current state has advanced.
  const ControllerState& s = *stateOf(current_);
  // A looping state offers its exit once per loop, as it passes the exit time.
  if (s.loop && t.exitTime < 1) return !passesOf(t.exitTime, true, {previousTime, current_.time, false}).empty();
  // Compared with all passes so far, so an exit time of 2.5 opens halfway through the third pass
  // and then stays open.
  return current_.time >= t.exitTime;
}

void Animator::begin(const StateTransition& t) {
  // Triggers are spent when the transition is taken, not when its blend ends, so one trigger
  // cannot start a second transition.
  parameters_.consumeTriggers(t.conditions);
  if (t.blendLength <= 0) {
    blending_ = false;
    start(current_, t.to, t.offset);
    return;
  }
  blending_ = true;
  blendElapsed_ = 0;
  blendLength_ = t.blendLength;
  start(next_, t.to, t.offset);
}

// Any-state transitions come before those of the current state, each group in the order added. The
// first one ready wins, so at most one starts per frame.
void Animator::tryTransitions(double previousTime) {
  const auto& transitions = controller_->transitions();
  for (bool anyState : {true, false})
    for (const StateTransition& t : transitions) {
      bool from = anyState ? t.from == kAnyState : t.from == current_.state;
      if (from && ready(t, previousTime)) {
        begin(t);
        return;
      }
    }
}

void Animator::update(float dt) {
  // Written as a negation so that a delta that is not a number is refused along with negative
  // ones.
  if (!controller_ || controller_->states().empty() || !(dt >= 0)) return;
  if (current_.state < 0) start(current_, controller_->defaultState(), 0);
  const float step = dt * speed_;
  const double before = current_.time;
  if (!advance(current_, step)) return;
  if (!blending_) {
    tryTransitions(before);
    return;
  }
  // The source state has already advanced, so during a blend both states fire their events, the
  // source's first.
  if (!advance(next_, step)) return;
  blendElapsed_ += step;
  // Frame times add up in floats; a blend of five 0.02 s frames lasts 0.1 s.
  if (blendElapsed_ + 1e-6f >= blendLength_) {
    current_ = next_;
    blending_ = false;
  }
}

PoseSample Animator::pose() const {
  PoseSample sample;
  if (const ControllerState* s = stateOf(current_)) {
    sample.state = s->name;
    sample.normalizedTime = withinPass(current_.time, s->loop);
  }
  if (const ControllerState* n = blending_ ? stateOf(next_) : nullptr) {
    sample.nextState = n->name;
    sample.nextNormalizedTime = withinPass(next_.time, n->loop);
    sample.blend = blendLength_ > 0 ? clamp01(blendElapsed_ / blendLength_) : 1.0f;
  }
  return sample;
}

void Animator::onEnable() { world().system<AnimatorSystem>().add(*this); }

void Animator::onDisable() {
  if (auto* system = world().findSystem<AnimatorSystem>()) system->remove(*this);
}

}  // namespace engine
