#pragma once
// The training scene's screen: the tries and hits counters, the shot bar, the countdown and
// the tap button of the stamina run, and the start panel with the mode's title, description
// and a sketch of the drill.
namespace engine {
class Transform;
}

class EntrenosManager;
class UIShotIndicator;

namespace scenes {

struct TrainingSceneData;

struct TrainingHud {
  UIShotIndicator* uiShoot = nullptr;
};

TrainingHud buildTrainingHud(engine::Transform& canvas, EntrenosManager& manager, const TrainingSceneData& data);

}  // namespace scenes
