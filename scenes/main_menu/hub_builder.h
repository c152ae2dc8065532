#pragma once
// The hub of the main menu on "PanelPrincipal": the player card with its photo, the four
// menu buttons, Play, the blockers, and the top bar of coins and energy with Back and the
// options button.
namespace engine {
class Transform;
class Texture;
}  // namespace engine
class MainMenuManager;
class Opciones;

namespace scenes {

// Places the hub and its graphics and fills the hub's own scene references.
MainMenuManager& buildHub(engine::Transform& canvas);
// The top bar, found as "TopBar"; its Back and options buttons.
void buildTopBar(engine::Transform& canvas, MainMenuManager& hub, Opciones& options);

}  // namespace scenes
