#pragma once
// Plain stand-ins for the main menu and the training, until their own builders exist: each
// says what it is, holds the objects the game core looks up ("PanelPrincipal", "TopBar",
// "PantallaDeCargar") and offers the ways in and out. Also the reset scene of the total reset.
namespace engine {
class Scene;
}

namespace scenes {

void buildMainMenuStandIn(engine::Scene& scene);
void buildTrainingStandIn(engine::Scene& scene);
void buildTotalReset(engine::Scene& scene);

}  // namespace scenes
