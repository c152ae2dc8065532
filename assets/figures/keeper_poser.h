#pragma once
// Poses the goalkeeper figure: its ready stance, side steps, dives to either side and in the
// middle at the height its state machine's "direction" and "height" ask for, the hold and the
// getting up; lifts or lowers the hips with the dive and turns each arm toward the hand
// target the keeper's reach pass sets.
#include <string_view>

#include "assets/figures/figure_poser.h"
#include "engine/math/vector3.h"
#include "engine/scene/object.h"

namespace engine {
class Animator;
}

namespace assets::figures {

// The keeper's poses by state name; `side` is +1 toward the figure's left, -1 its right,
// `height` 0 at the ground to 1 high.
BonePose keeperPose(std::string_view state, float t, float side, float height);
// How far the hips rise (or drop, below 0) in the state at `t`.
float keeperHipsLift(std::string_view state, float t, float height);

class KeeperPoser : public FigurePoser {
 protected:
  BonePose evaluate(std::string_view state, float t) const override;
  void posed() override;

 private:
  engine::Animator* animator() const;
  float side() const;
  float height() const;
  void reachWith(size_t arm, size_t hand, int goal);

  engine::Vector3 hipsRest_;
  bool hipsKnown_ = false;
};

}  // namespace assets::figures
