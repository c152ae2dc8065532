#pragma once
// The live values of a controller's parameters in one animator. Names that the controller
// lacks, or that hold another type, are logged once and otherwise ignored.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"

namespace engine {

class ParameterSet {
 public:
  // Back to the controller's initial values.
  void reset(const AnimatorController* controller);

  void set(std::string_view name, ParameterType type, float value);
  float get(std::string_view name, ParameterType type) const;
  bool has(std::string_view name) const;

  bool holds(const TransitionCondition& condition) const;
  // Clears the triggers a transition's conditions used.
  void consumeTriggers(const std::vector<TransitionCondition>& conditions);

 private:
  int find(std::string_view name, ParameterType type) const;
  float value(int index) const;
  void catchUp();

  const AnimatorController* controller_ = nullptr;
  std::vector<float> values_;  // triggers and bools as 0 or 1, ints as whole numbers
  mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
