#pragma once
// On the goalkeeper's hidden copy, which plays the dive pose the marker asks for: how far
// along x each of its hands reaches from its body.
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Transform;
}

class GoalKeeperClone : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> _pointLeft, _pointRight;  // scene: the copy's hand points
  float nearDistanceLeft = 0, nearDistanceRight = 0;

  void onFixedStep() override;
};
