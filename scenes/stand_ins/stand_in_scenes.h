#pragma once
// The reset scene of the total reset: a plain screen that says what it is.
namespace engine {
class Scene;
}

namespace scenes {

void buildTotalReset(engine::Scene& scene);

}  // namespace scenes
