#pragma once
// An authored animation state machine: parameters, states and the transitions between them.
// Controllers are built in code by the scene builders and shared by every animator using them:
//
//   auto keeper = std::make_shared<AnimatorController>("keeper");
//   keeper->addFloat("height").addInt("move").addTrigger("Reset");
//   keeper->addState("idle", 2.0f).loop().event(1.0f, "onAnimEnd_Idle");
//   keeper->addState("save", 1.2f);
//   keeper->addTransition("idle", "save").when("height", Condition::Greater, 0.5f).blend(0.1f);
//   keeper->addAnyStateTransition("idle").whenTrigger("Reset");
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

enum class ParameterType { Trigger, Bool, Float, Int };

struct AnimatorParameter {
  std::string name;
  ParameterType type;
  float defaultFloat = 0;  // also the default of a bool (0 or 1) and an int
};

struct AnimationEvent {
  float normalizedTime;  // 0..1 within one pass of the state
  std::string name;
};

struct ControllerState {
  std::string name;
  float length = 1;  // seconds of one pass at speed 1
  bool loop = false;
  float speed = 1;
  std::vector<AnimationEvent> events;
};

enum class Condition {
  If,        // a trigger is set, or a bool is true
  IfNot,     // a bool is false
  Greater,   // float or int
  Less,      // float or int
  Equals,    // int
  NotEqual,  // int
};

struct TransitionCondition {
  int parameter;  // index into the controller's parameters
  Condition mode;
  float threshold = 0;
};

inline constexpr int kAnyState = -1;

struct StateTransition {
  int from = kAnyState;
  int to = 0;
  std::vector<TransitionCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;     // normalised time of the source state
  float blendLength = 0;  // seconds
  float offset = 0;       // normalised time at which the target starts
  bool toSelf = false;    // an any-state transition may restart the state it leads to
};

class AnimatorController {
 public:
  class StateBuilder {
   public:
    StateBuilder& loop(bool on = true);
    StateBuilder& speed(float speed);
    StateBuilder& event(float normalizedTime, std::string name);

   private:
    friend class AnimatorController;
    StateBuilder(AnimatorController& c, int index) : controller_(c), index_(index) {}
    ControllerState& state() const { return controller_.states_[size_t(index_)]; }
    AnimatorController& controller_;
    int index_;
  };

  class TransitionBuilder {
   public:
    TransitionBuilder& when(std::string_view parameter, Condition mode, float threshold = 0);
    TransitionBuilder& whenTrigger(std::string_view trigger) { return when(trigger, Condition::If); }
    TransitionBuilder& exitTime(float normalizedTime);
    TransitionBuilder& blend(float seconds);
    TransitionBuilder& offset(float normalizedTime);
    TransitionBuilder& toSelf(bool on = true);

   private:
    friend class AnimatorController;
    TransitionBuilder(AnimatorController& c, int index) : controller_(c), index_(index) {}
    StateTransition& transition() const { return controller_.transitions_[size_t(index_)]; }
    AnimatorController& controller_;
    int index_;
  };

  explicit AnimatorController(std::string name) : name_(std::move(name)) {}

  AnimatorController& addTrigger(std::string name);
  AnimatorController& addBool(std::string name, bool initial = false);
  AnimatorController& addFloat(std::string name, float initial = 0);
  AnimatorController& addInt(std::string name, int initial = 0);
  // The first state added is the default one unless another is named.
  StateBuilder addState(std::string name, float lengthSeconds);
  void setDefaultState(std::string_view name);
  // Transitions are tried in the order they were added, those from any state first.
  TransitionBuilder addTransition(std::string_view from, std::string_view to);
  TransitionBuilder addAnyStateTransition(std::string_view to);

  const std::string& name() const { return name_; }
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<ControllerState>& states() const { return states_; }
  const std::vector<StateTransition>& transitions() const { return transitions_; }
  int defaultState() const { return defaultState_; }
  // -1 when there is no such state or parameter.
  int stateIndex(std::string_view name) const;
  int parameterIndex(std::string_view name) const;

 private:
  AnimatorController& addParameter(std::string name, ParameterType type, float initial);
  TransitionBuilder addTransitionFrom(int from, std::string_view to);

  std::string name_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<ControllerState> states_;
  std::vector<StateTransition> transitions_;
  std::unordered_map<std::string, int> stateIndex_;
  std::unordered_map<std::string, int> parameterIndex_;
  int defaultState_ = -1;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
