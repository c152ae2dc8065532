#pragma once
// The training's results panel: its headline, three stars, the points obtained and Continue.
namespace engine {
class Transform;
}

class EntrenosManager;
class PanelFinEntrenamiento;

namespace scenes {

struct TrainingSceneData;

PanelFinEntrenamiento& buildTrainingResults(engine::Transform& canvas, EntrenosManager& manager,
                                            const TrainingSceneData& data);

}  // namespace scenes
