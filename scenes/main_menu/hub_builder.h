#pragma once
// The hub of the main menu on "PanelPrincipal": the player card with its photo, the four
// menu buttons, Play and the blockers.
namespace engine {
class Transform;
class Texture;
}  // namespace engine
class MainMenuManager;

namespace scenes {

// Places the hub and its graphics and fills the hub's own scene references.
MainMenuManager& buildHub(engine::Transform& canvas);

}  // namespace scenes
