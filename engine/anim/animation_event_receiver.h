#pragma once
// A component that hears the animation events of the animator on its object: each event of
// a state calls `onAnimationEvent` with the event's name (the method the state names).
#include <string_view>

namespace engine {

class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  virtual void onAnimationEvent(std::string_view name) = 0;
};

}  // namespace engine
