#pragma once
// The developers' trial scenes, reachable only with the developer setting (by name, from a
// script or a test): a free-kick pitch with the test ball, a button with the shine test, and
// the name test. Without the setting each sends the game back to the main menu.
namespace engine {
class Scene;
}

namespace scenes {

inline constexpr const char* kTrialBall = "PruebasPelota";
inline constexpr const char* kTrialShine = "PruebasBrillo";
inline constexpr const char* kTrialName = "PruebaString";

void buildTrialBall(engine::Scene& scene);
void buildTrialShine(engine::Scene& scene);
void buildTrialName(engine::Scene& scene);

}  // namespace scenes
