#pragma once
// The match's screen during play: the scoreboard, the stamina bar and speed button, the
// simulation panel (clock, score, possession, both clubs' events), the large goal message,
// the kick-off panel, the shot timing bar and the celebration's skip control. Each part is one builder function, so the look can change in one
// place.
namespace engine {
class Transform;
}

class ActionsHandler;
class AnimationEvents;
class MatchSimulation;

namespace scenes {

struct MatchSceneData;

// `relevos` is the footballer's relay, which the celebration's skip control calls.
void buildMatchHud(engine::Transform& canvas, MatchSimulation& sim, ActionsHandler& actions, const MatchSceneData& data,
                   AnimationEvents& relevos);

}  // namespace scenes
