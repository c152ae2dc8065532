#pragma once
// The match's screen during play: the scoreboard, the stamina bar and speed button, the
// simulation panel (clock, score, possession, both clubs' events), the large goal message
// and the kick-off panel. Each part is one builder function, so the look can change in one
// place.
namespace engine {
class Transform;
}

class ActionsHandler;
class MatchSimulation;

namespace scenes {

struct MatchSceneData;

void buildMatchHud(engine::Transform& canvas, MatchSimulation& sim, ActionsHandler& actions, const MatchSceneData& data);

}  // namespace scenes
