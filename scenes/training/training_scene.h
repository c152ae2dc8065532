#pragma once
// The training scene "sceneEntrenamientos": the match's stadium and goal area with its
// keeper, the training ball, swipe listener and follow camera, the kicker who is also the
// stamina run's runner, three pass targets, the finish line, the screen of the tries and
// the results panel.
namespace engine {
class Scene;
}

namespace scenes {

void buildTrainingScene(engine::Scene& scene);

}  // namespace scenes
