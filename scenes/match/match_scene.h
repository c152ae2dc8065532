#pragma once
// The match scene "PlayScenePruebas": the stadium, everyone on the pitch, the match
// simulation with its registry and sounds, the screen during play and the end screen.
namespace engine {
class Scene;
}
class SFXManager;

namespace scenes {

void buildMatchScene(engine::Scene& scene);
// The pitch's sound player "SFXManager" with the match's sounds (the training's too).
SFXManager& buildPitchSounds();

}  // namespace scenes
