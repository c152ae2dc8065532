#pragma once
// The match scene "PlayScenePruebas": the stadium, everyone on the pitch, the match
// simulation with its registry and sounds, the screen during play and the end screen.
namespace engine {
class Scene;
}

namespace scenes {

void buildMatchScene(engine::Scene& scene);

}  // namespace scenes
