#pragma once
// Poses the footballer figure from what its animation state machine plays: the named
// state's pose at its normalised time, blended into the next state's while a transition
// runs. Until an animator drives it, the figure stands idle.
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/pose_receiver.h"
#include "engine/scene/transform.h"
#include "assets/figures/figure_poses.h"

namespace assets::figures {

class FigurePoser : public engine::Component, public engine::PoseReceiver {
 public:
  void onCreate() override;
  void receivePose(const engine::PoseSample& pose) override;

  // The bone's transform, or null for a name the figure lacks.
  engine::Transform* bone(size_t index) const;

 protected:
  // The pose a state shows at a normalised time.
  virtual BonePose evaluate(std::string_view state, float t) const { return evaluatePose(poseKindFor(state), t); }
  // After the bones have taken the pose.
  virtual void posed() {}

 private:
  void apply(const BonePose& pose);

  std::vector<engine::Ref<engine::Transform>> bones_;
  std::vector<engine::Quaternion> rest_;
};

}  // namespace assets::figures
