/*
 * Keeps one float per parameter of a controller, stored at the index the controller gives that
 * parameter. Callers with a name go through a lookup that also checks the type, while transition
 * conditions carry the index and skip it. The controller may gain parameters after it was handed
 * over, so a write first extends the values, and a read past their end falls back on the declared
 * default.
 */
#include "engine/anim/parameter_set.h"

#include <cmath>

#include "engine/base/log.h"

namespace engine {

void ParameterSet::reset(const AnimatorController* controller) {
  controller_ = controller;
  values_.clear();
  warned_.clear();
  catchUp();
}

void ParameterSet::catchUp() {
  if (!controller_) return;
  const auto& specs = controller_->parameters();
  for (size_t i = values_.size(); i < specs.size(); ++i)
    values_.push_back(specs[i].type == ParameterType::Trigger ? 0.0f : specs[i].defaultFloat);
}

// Being const, it cannot extend the values itself. The -1 of a failed find ends here as 0, which
// is what get returns for an unknown name.
float ParameterSet::value(int index) const {
  if (index < 0) return 0;
  if (size_t(index) < values_.size()) return values_[size_t(index)];
  const AnimatorParameter& parameter = controller_->parameters()[size_t(index)];
  return parameter.type == ParameterType::Trigger ? 0.0f : parameter.defaultFloat;
}

int ParameterSet::find(std::string_view name, ParameterType type) const {
  int index = controller_ ? controller_->parameterIndex(name) : -1;
  if (index >= 0 && controller_->parameters()[size_t(index)].type == type) return index;
  // Remembered by name alone until the next reset, so asking for the same name with another wrong
  // type logs nothing more.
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
  // With three values held and a fourth parameter added since, find returns 3, one past the end
  // until the values catch up.
  if (int i = find(name, type); i >= 0) {
    catchUp();  // the controller may have gained parameters since it was given
    values_[size_t(i)] = value;
  }
}

float ParameterSet::get(std::string_view name, ParameterType type) const { return value(find(name, type)); }

bool ParameterSet::has(std::string_view name) const { return controller_ && controller_->parameterIndex(name) >= 0; }

bool ParameterSet::holds(const TransitionCondition& c) const {
  if (c.parameter < 0 || !controller_ || size_t(c.parameter) >= controller_->parameters().size()) return false;
  float v = value(c.parameter);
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

// Bools keep their value. An index beyond the values belongs to a trigger that was never set, so
// there is nothing to clear.
void ParameterSet::consumeTriggers(const std::vector<TransitionCondition>& conditions) {
  for (const TransitionCondition& c : conditions)
    if (c.parameter >= 0 && size_t(c.parameter) < values_.size() &&
        controller_->parameters()[size_t(c.parameter)].type == ParameterType::Trigger)
      values_[size_t(c.parameter)] = 0;
}

}  // namespace engine
