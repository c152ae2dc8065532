#pragma once
// On a wall member's animated model: the jump clip's take-off starts the member's jump.
#include <string_view>

#include "engine/anim/animation_event_receiver.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "match/barrera_animations.h"

class BarreraAnimationEvents : public engine::Behaviour, public engine::AnimationEventReceiver {
 public:
  engine::Ref<BarreraAnimations> barrera;  // scene

  void AnimateJump() {
    if (barrera) barrera->AnimateJump();
  }
  void onAnimationEvent(std::string_view name) override {
    if (name == "AnimateJump") AnimateJump();
  }
};
