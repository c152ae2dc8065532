#pragma once
// Named poses of the footballer figure over a normalised time: each gives every bone's
// turn from its rest rotation. A state name picks its pose by keyword ("Run", "Correr",
// "Kick", "Chute", "Penalty", "Chilena", "Celebr..." with "Avion", "Puno", "Cielo" or "Baile"
// for the other celebrations, "Dive", "Barrera" (with "Salto" its jump), "Defeat", "Cabeza",
// ...); any other name stands idle.
#include <array>
#include <string_view>

#include "engine/math/quaternion.h"
#include "assets/figures/footballer_figure.h"

namespace assets::figures {

using BonePose = std::array<engine::Quaternion, kBones.size()>;

enum class PoseKind {
  Idle,
  Run,
  Kick,
  Celebrate,
  Dive,
  Control,
  Bicycle,
  Airplane,
  FistPump,
  PointSky,
  Dance,
  Wall,
  WallJump,
  Dejected,
  Header
};

PoseKind poseKindFor(std::string_view stateName);
// The pose at `t` of the kind: 0 starts a pass, 1 ends it, later values wrap into a pass.
BonePose evaluatePose(PoseKind kind, float t);

}  // namespace assets::figures
