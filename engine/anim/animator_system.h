#pragma once
// Updates every live animator once per frame, after the routines: the state machine and its
// events, then the move pass (when the animator applies root motion), the IK pass, and the
// pose handed to the figure's PoseReceivers.
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/system.h"

namespace engine {

class Animator;

class AnimatorSystem : public System {
 public:
  void animate(float dt) override;

  void add(Animator& animator);
  void remove(Animator& animator);

 private:
  static void passes(Animator& animator);

  std::vector<Animator*> animators_;
};

}  // namespace engine
