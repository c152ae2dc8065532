#pragma once
// The builders of the start-up scenes: the splash, the consent scene, the initial loading
// screen and the return loading screen.
#include <string>

namespace engine {
class Scene;
}

namespace scenes {

// `mainScene`: the scene the splash opens once consent is recorded.
void buildSplash(engine::Scene& scene, const std::string& mainScene);
void buildConsent(engine::Scene& scene);
void buildInitialLoading(engine::Scene& scene);
void buildReturnLoading(engine::Scene& scene);

}  // namespace scenes
