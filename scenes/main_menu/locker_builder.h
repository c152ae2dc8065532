#pragma once
// The equipment locker over the player panel: its boots, hair and accessory tabs with a
// button per owned-list entry, the hair colour's palette, and the player panel's button that
// opens it.
namespace engine {
class Transform;
}
class MainMenuManager;

namespace scenes {

// After the player panel and the shop, whose catalogues give the items' pictures.
void buildLocker(MainMenuManager& hub);
// The no-energy pop-up of the colour button, once the pop-ups are built.
void connectLockerToPopUps(engine::Transform& canvas, MainMenuManager& hub);

}  // namespace scenes
