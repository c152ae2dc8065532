#pragma once
// Runs an authored state machine on its object: parameters, states, transitions with exit
// times and blends, events that call the object's AnimationEventReceivers, and the IK and
// move passes. The AnimatorSystem updates it once per frame after the routines; a disabled
// animator freezes where it is and fires nothing.
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "engine/anim/animator_controller.h"
#include "engine/anim/parameter_set.h"
#include "engine/anim/state_clock.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/pose_receiver.h"

namespace engine {

enum class IKGoal { LeftHand, RightHand };

class Animator : public Component {
 public:
  // Swapping the controller starts its default state with its initial parameter values.
  void setController(AnimatorControllerPtr controller);
  const AnimatorControllerPtr& controller() const { return controller_; }

  void setTrigger(std::string_view name) { parameters_.set(name, ParameterType::Trigger, 1); }
  void resetTrigger(std::string_view name) { parameters_.set(name, ParameterType::Trigger, 0); }
  void setBool(std::string_view name, bool value) { parameters_.set(name, ParameterType::Bool, value ? 1.0f : 0.0f); }
  bool getBool(std::string_view name) const { return parameters_.get(name, ParameterType::Bool) != 0; }
  void setFloat(std::string_view name, float value) { parameters_.set(name, ParameterType::Float, value); }
  float getFloat(std::string_view name) const { return parameters_.get(name, ParameterType::Float); }
  void setInteger(std::string_view name, int value) { parameters_.set(name, ParameterType::Int, float(value)); }
  int getInteger(std::string_view name) const { return int(parameters_.get(name, ParameterType::Int)); }
  bool hasParameter(std::string_view name) const { return parameters_.has(name); }

  // Jumps to a state at a normalised time, dropping any blend under way.
  void play(std::string_view state, float normalizedTime = 0);

  // The state playing (the source while a blend is under way).
  std::string_view currentStateName() const;
  // Passes of the state so far: 0.5 halfway through the first, 2.25 a quarter into the third.
  float normalizedTime() const { return float(current_.time); }
  // Seconds one pass of the state takes at its own speed.
  float currentStateLength() const;
  bool isInTransition() const { return blending_; }
  std::string_view nextStateName() const;

  // Playback speed of the whole machine.
  float speed() const { return speed_; }
  void setSpeed(float speed);
  // When on, the object's behaviours move it themselves in their onAnimatorMove.
  bool applyRootMotion() const { return applyRootMotion_; }
  void setApplyRootMotion(bool on) { applyRootMotion_ = on; }

  // Hand targets set during onAnimatorIK, for the figure to reach for.
  void setIKPosition(IKGoal goal, Vector3 position) { ik_[size_t(goal)].position = position; }
  void setIKPositionWeight(IKGoal goal, float weight);
  Vector3 ikPosition(IKGoal goal) const { return ik_[size_t(goal)].position; }
  float ikPositionWeight(IKGoal goal) const { return ik_[size_t(goal)].weight; }

  // One frame of `dt` seconds; the AnimatorSystem calls it.
  void update(float dt);
  PoseSample pose() const;

  void onEnable() override;
  void onDisable() override;

 private:
  struct Playing {
    int state = -1;
    double time = 0;          // normalised
    bool justStarted = true;  // events at the start time are still to fire
  };
  struct IKTarget {
    Vector3 position;
    float weight = 0;
  };

  const ControllerState* stateOf(const Playing& p) const;
  void start(Playing& p, int state, double time);
  // Advances a state and fires its events; false when a receiver changed the machine.
  bool advance(Playing& p, float dt);
  bool fireEvents(const ControllerState& state, const NormalizedSpan& span);
  void tryTransitions(double previousTime);
  bool ready(const StateTransition& t, double previousTime) const;
  void begin(const StateTransition& t);

  AnimatorControllerPtr controller_;
  ParameterSet parameters_;
  Playing current_;
  Playing next_;
  bool blending_ = false;
  float blendElapsed_ = 0;
  float blendLength_ = 0;
  float speed_ = 1;
  bool applyRootMotion_ = false;
  std::array<IKTarget, 2> ik_{};
  uint64_t generation_ = 0;                           // grows whenever the machine jumps
  std::set<std::string, std::less<>> unheardEvents_;  // logged once each
};

}  // namespace engine
