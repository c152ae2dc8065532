#pragma once
// The equipment locker over the player panel: its boots, hair and accessory tabs with a
// button per owned-list entry, the hair colour's palette, and the player panel's button that
// opens it.
#include "engine/math/vector2.h"

namespace engine {
class Transform;
}
class MainMenuManager;

namespace scenes {

// The player panel's locker button (canvas units from the screen's centre): across the card's
// width at its foot, under the career totals; the shop tutorial points at it.
inline constexpr engine::Vector2 kLockerButtonSize{1080 - 4 * 48, 150};
inline constexpr engine::Vector2 kLockerButtonAt{0, -960 + 2 * 48 + 150 / 2};

// After the player panel and the shop, whose catalogues give the items' pictures.
void buildLocker(MainMenuManager& hub);
// The no-energy pop-up of the colour button, once the pop-ups are built.
void connectLockerToPopUps(engine::Transform& canvas, MainMenuManager& hub);

}  // namespace scenes
