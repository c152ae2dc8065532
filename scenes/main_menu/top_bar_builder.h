#pragma once
// The top bar of the main menu, found as "TopBar": Back, the coin counter with its floating
// "+n", the energy with the time to its next point, the shop button and the options.
namespace engine {
class Transform;
}
class MainMenuManager;
class Opciones;

namespace scenes {

// After the shop: its button opens it, and the luxury items shorten the bar's recharge.
void buildTopBar(engine::Transform& canvas, MainMenuManager& hub, Opciones& options);

}  // namespace scenes
