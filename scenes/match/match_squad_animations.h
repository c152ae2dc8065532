#pragma once
// The state machines of the teammates, the defenders and the wall's members: their states,
// parameters, clip lengths and the frames at which the clips call their relays.
#include "engine/anim/animator_controller.h"

namespace scenes {

struct MatchSceneData;

engine::AnimatorControllerPtr teammateController(const MatchSceneData& data);
engine::AnimatorControllerPtr defenderController(const MatchSceneData& data);
engine::AnimatorControllerPtr wallMemberController(const MatchSceneData& data);

}  // namespace scenes
