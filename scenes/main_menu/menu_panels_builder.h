#pragma once
// The panels the hub opens: player, training and team.
#include "assets/textures/icon_textures.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class MainMenuManager;

namespace scenes {

void buildMenuPanels(engine::Transform& canvas, MainMenuManager& hub);

// Where a menu opens: the area below the top bar, filled by one opaque card ("Panel").
inline constexpr float kPanelWidth = 1080 - 2 * 48, kPanelHeight = 1920 - 220 - 48;
engine::Transform& menuPanelCard(engine::GameObject& holder);
// The same card with the menu's icon and title at its top (about 330 high).
engine::Transform& menuCard(engine::GameObject& holder, const char* titleKey, assets::textures::Icon which);

}  // namespace scenes
