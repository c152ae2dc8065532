#pragma once
// The main-menu scene (build index 2): the hub and every panel of the career around the
// matches, the top bar, the new-career set-up, the pop-ups, the options and the loading
// panel, with the 3D spots of the player's photo and of character creation.
namespace engine {
class Scene;
}

namespace scenes {

void buildMainMenu(engine::Scene& scene);

}  // namespace scenes
