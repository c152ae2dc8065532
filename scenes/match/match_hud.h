#pragma once
// The match's screen during play: the scoreboard, the stamina bar and speed button, the
// simulation panel (clock, score, possession, both clubs' events), the large goal message,
// the kick-off panel, the shot timing bar and the celebration's skip control. Each part is one builder function, so the
// look can change in one place.
namespace engine {
class Transform;
}

class ActionsHandler;
class AnimationEvents;
class MatchSimulation;
class UIShotIndicator;

namespace scenes {

struct MatchSceneData;

// `relevos` is the footballer's relay, which the celebration's skip control calls.
void buildMatchHud(engine::Transform& canvas, MatchSimulation& sim, ActionsHandler& actions, const MatchSceneData& data,
                   AnimationEvents& relevos);

// The shot timing bar's card, its top `y` below the top of the canvas (the training's too).
UIShotIndicator& buildShotBar(engine::Transform& canvas, float y);

}  // namespace scenes
