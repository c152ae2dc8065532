#pragma once
// The humanoid footballer built from primitives. Under its root:
//   "polySurface1308": the body renderer, whose materials are 0 boots, 1 kit and 2 skin;
//   the bone chain "mixamorig:Hips" / "mixamorig:Spine" / "mixamorig:Spine1" /
//   "mixamorig:Spine2" / "mixamorig:Neck" / "mixamorig:Head" / "mixamorig:HeadTop_End",
//   with shoulders, arms, forearms and hands off "mixamorig:Spine2" and up-legs, legs,
//   feet and toes off "mixamorig:Hips" (Left and Right, the figure's own sides);
//   the shirt number "2NumDorsal" / "Dorsal2" under "mixamorig:Spine2", two overlaid
//   materials on the back, each showing one digit of the shirt-digit strip.
// The figure faces +z with its feet at the root.
#include <array>
#include <string>
#include <string_view>

#include "engine/render/texture.h"
#include "engine/scene/game_object.h"

namespace assets::figures {

inline constexpr const char* kBodyRenderer = "polySurface1308";
inline constexpr int kBootsMaterial = 0, kKitMaterial = 1, kSkinMaterial = 2;
inline constexpr const char* kNumberPath =
    "mixamorig:Hips/mixamorig:Spine/mixamorig:Spine1/mixamorig:Spine2/2NumDorsal/Dorsal2";
inline constexpr const char* kHeadTopPath =
    "mixamorig:Hips/mixamorig:Spine/mixamorig:Spine1/mixamorig:Spine2/mixamorig:Neck/mixamorig:Head/"
    "mixamorig:HeadTop_End";

// Every bone of the figure, parents before children.
inline constexpr std::array<const char*, 23> kBones = {
    "mixamorig:Hips",     "mixamorig:Spine",        "mixamorig:Spine1",      "mixamorig:Spine2",
    "mixamorig:Neck",     "mixamorig:Head",         "mixamorig:HeadTop_End", "mixamorig:LeftShoulder",
    "mixamorig:LeftArm",  "mixamorig:LeftForeArm",  "mixamorig:LeftHand",    "mixamorig:RightShoulder",
    "mixamorig:RightArm", "mixamorig:RightForeArm", "mixamorig:RightHand",   "mixamorig:LeftUpLeg",
    "mixamorig:LeftLeg",  "mixamorig:LeftFoot",     "mixamorig:LeftToeBase", "mixamorig:RightUpLeg",
    "mixamorig:RightLeg", "mixamorig:RightFoot",    "mixamorig:RightToeBase"};

struct FootballerLook {
  engine::TexturePtr boots, kit, skin, digits;
};

// Builds the figure's body and bones under `root`, without a pose driver.
void buildFigureBody(engine::GameObject& root, const FootballerLook& look);
// Builds the figure under `root` and adds its pose driver.
void buildFootballer(engine::GameObject& root, const FootballerLook& look);

// The named bone anywhere under `root`, or null.
engine::Transform* findBone(engine::Transform& root, std::string_view name);

}  // namespace assets::figures
