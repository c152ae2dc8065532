#pragma once
// Writing a pose of the footballer figure: Euler turns in degrees per bone, by name, and the
// timing helpers the poses share.
#include <cmath>
#include <string_view>

#include "assets/figures/figure_poses.h"
#include "engine/math/mathf.h"

namespace assets::figures {

struct PoseBuilder {
  std::array<engine::Vector3, kBones.size()> euler{};

  void set(std::string_view bone, engine::Vector3 degrees) {
    for (size_t i = 0; i < kBones.size(); ++i)
      if (bone == kBones[i]) euler[i] = degrees;
  }
  // A hanging limb swung forward (positive) or back (negative).
  void swing(std::string_view bone, float degrees) { set(bone, {-degrees, 0, 0}); }
  // Both arms lifted away from the sides.
  void armsOut(float degrees) {
    set("mixamorig:LeftArm", {0, 0, -degrees});
    set("mixamorig:RightArm", {0, 0, degrees});
  }
  BonePose build() const {
    BonePose pose;
    for (size_t i = 0; i < kBones.size(); ++i) pose[i] = engine::Quaternion::euler(euler[i]);
    return pose;
  }
};

inline float wave(float t) { return std::sin(t * 2 * engine::kPi); }

// 0 before `a`, 1 after `b`, smooth between.
inline float ramp(float t, float a, float b) { return engine::smoothStep(0, 1, (t - a) / (b - a)); }

}  // namespace assets::figures
