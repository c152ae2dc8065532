#pragma once
// The state machines of the user's footballer and of the animated copy of the ball: their
// states, parameters, clip lengths and the frames at which the clips call the relays.
#include "engine/anim/animator_controller.h"

namespace scenes {

struct MatchSceneData;

engine::AnimatorControllerPtr footballerController(const MatchSceneData& data);
engine::AnimatorControllerPtr animatedBallController(const MatchSceneData& data);

}  // namespace scenes
