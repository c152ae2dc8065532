#pragma once
// The shop: its three main buttons, the equipment section (boots, hair and accessory tabs),
// the drinks and the luxury section (vehicles, houses, extreme luxury), with a button per
// item of the shipped catalogue.
namespace engine {
class Transform;
}
class MainMenuManager;

namespace scenes {

// Places the shop, hidden, as the hub's menu 4.
void buildShop(engine::Transform& canvas, MainMenuManager& hub);
// The item lists' not-enough-coins pop-up, once the pop-ups are built.
void connectShopToPopUps(engine::Transform& canvas, MainMenuManager& hub);

}  // namespace scenes
