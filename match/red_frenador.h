#pragma once
// On each part of the goal net: a trigger inside the goal along that part that brakes the ball
// coming in and switches colliders on that hold it in the goal while it is there.
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Collider;
}

class RedFrenador : public engine::Behaviour {
 public:
  enum class NET_POS { TOP = 0, BACK = 1, LEFT = 2, RIGHT = 3 };

  NET_POS netPosition = NET_POS::BACK;                        // scene
  std::vector<engine::Ref<engine::Collider>> ghostColliders;  // scene

  void onCreate() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

 private:
  void holdBall(bool on);
};
