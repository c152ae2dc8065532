#pragma once
// Plain stand-in for the training, until its own builder exists: it says what it is and
// offers the way out. Also the reset scene of the total reset.
namespace engine {
class Scene;
}

namespace scenes {

void buildTrainingStandIn(engine::Scene& scene);
void buildTotalReset(engine::Scene& scene);

}  // namespace scenes
