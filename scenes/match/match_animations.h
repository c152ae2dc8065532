#pragma once
// The state machines of the user's footballer and of the animated copy of the ball: their
// states, parameters, clip lengths and the frames at which the clips call the relays.
#include <array>

#include "engine/anim/animator_controller.h"

namespace scenes {

// The celebration each trigger "Celebracion1" to "Celebracion5" starts, for the footballer
// and his teammates alike.
inline constexpr std::array<const char*, 5> kCelebraciones = {
    "CelebracionBrazos", "CelebracionAvion", "CelebracionPuno", "CelebracionCielo", "CelebracionBaile"};

struct MatchSceneData;

engine::AnimatorControllerPtr footballerController(const MatchSceneData& data);
engine::AnimatorControllerPtr animatedBallController(const MatchSceneData& data);

}  // namespace scenes
