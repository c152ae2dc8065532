/*
 * Builds the training values once, on first call, for sharing read-only.
 */
#include "scenes/training/training_scene_data.h"

namespace scenes {

const TrainingSceneData& trainingSceneData() {
  static const TrainingSceneData data;
  return data;
}

}  // namespace scenes
