#pragma once
// Hands the poses of an animation state machine on to the figures below its object: the
// machine can sit on a holder ("posicionCuerpo") while the figure is a copy made under it
// at run time.
#include "engine/scene/component.h"
#include "engine/scene/pose_receiver.h"

namespace assets::figures {

class PoseRelay : public engine::Component, public engine::PoseReceiver {
 public:
  void receivePose(const engine::PoseSample& pose) override;
};

}  // namespace assets::figures
