#include "engine/anim/parameter_set.h"

#include <cmath>

#include "engine/platform/log.h"

namespace engine {

void ParameterSet::reset(const AnimatorController* controller) {
  controller_ = controller;
  values_.clear();
  if (!controller) return;
  for (const ParameterSpec& p : controller->parameters())
    values_.push_back(p.type == ParameterType::Trigger ? 0.0f : p.defaultFloat);
}

int ParameterSet::find(std::string_view name, ParameterType type) const {
  int index = controller_ ? controller_->parameterIndex(name) : -1;
  if (index >= 0 && controller_->parameters()[size_t(index)].type == type) return index;
  if (warned_.insert(std::string(name)).second) {
    std::string controller = controller_ ? controller_->name() : "(none)";
    log::warning("animation: controller \"" + controller + "\" has no parameter \"" + std::string(name) +
                 "\" of that type");
  }
  return -1;
}

void ParameterSet::set(std::string_view name, ParameterType type, float value) {
  if (type == ParameterType::Float && !std::isfinite(value)) {
    log::warning("animation: parameter \"" + std::string(name) + "\" given a value that is not a number; ignored");
    return;
  }
  if (int i = find(name, type); i >= 0) values_[size_t(i)] = value;
}

float ParameterSet::get(std::string_view name, ParameterType type) const {
  int i = find(name, type);
  return i >= 0 ? values_[size_t(i)] : 0.0f;
}

bool ParameterSet::has(std::string_view name) const { return controller_ && controller_->parameterIndex(name) >= 0; }

bool ParameterSet::holds(const ConditionSpec& c) const {
  if (c.parameter < 0 || size_t(c.parameter) >= values_.size()) return false;
  float v = values_[size_t(c.parameter)];
  switch (c.mode) {
    case Condition::If: return v != 0;
    case Condition::IfNot: return v == 0;
    case Condition::Greater: return v > c.threshold;
    case Condition::Less: return v < c.threshold;
    case Condition::Equals: return v == c.threshold;
    case Condition::NotEqual: return v != c.threshold;
  }
  return false;
}

void ParameterSet::consumeTriggers(const std::vector<ConditionSpec>& conditions) {
  for (const ConditionSpec& c : conditions)
    if (c.parameter >= 0 && controller_->parameters()[size_t(c.parameter)].type == ParameterType::Trigger)
      values_[size_t(c.parameter)] = 0;
}

}  // namespace engine
