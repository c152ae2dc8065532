#pragma once
// What an animation state machine tells the figure it drives: the state playing, how far
// into it, and the state it is blending into. A figure component implements the receiver;
// the animator finds it among the components of its object.
#include <string_view>

namespace engine {

struct PoseSample {
  std::string_view state;
  float normalizedTime = 0;    // 0..1 within one loop of the state
  std::string_view nextState;  // empty when no blend is under way
  float nextNormalizedTime = 0;
  float blend = 0;  // 0: only `state`, 1: only `nextState`
};

class PoseReceiver {
 public:
  virtual ~PoseReceiver() = default;
  virtual void receivePose(const PoseSample& pose) = 0;
};

}  // namespace engine
