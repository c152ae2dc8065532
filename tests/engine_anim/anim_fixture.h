#pragma once
// A world with one animated object and a receiver that writes down the events it hears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animation_event_receiver.h"
#include "engine/anim/animator.h"
#include "engine/scene/world.h"
#include "tests/support/world_test.h"

namespace test {

struct Heard {
  std::string name;
  std::string state;
  float normalizedTime;  // of the animator after the frame's advance
};

class EventLog : public engine::Behaviour, public engine::AnimationEventReceiver {
 public:
  void onAnimationEvent(std::string_view name) override {
    auto* animator = gameObject().getComponent<engine::Animator>();
    heard.push_back({std::string(name), std::string(animator->currentStateName()), animator->normalizedTime()});
  }
  int count(const std::string& name) const {
    return int(std::count_if(heard.begin(), heard.end(), [&](const Heard& h) { return h.name == name; }));
  }
  std::vector<Heard> heard;
};

class AnimTest : public WorldTest {
 protected:
  AnimTest()
      : figure(engine::GameObject::create("figure")),
        animator(figure.addComponent<engine::Animator>()),
        events(figure.addComponent<EventLog>()) {}

  std::string state() const { return std::string(animator.currentStateName()); }

  engine::GameObject& figure;
  engine::Animator& animator;
  EventLog& events;
};

}  // namespace test
