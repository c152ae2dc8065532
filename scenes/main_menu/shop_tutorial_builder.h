#pragma once
// The shop tutorial's eight coach panels over the menu, hidden until the first match's
// newspaper closes. Each panel takes every touch but its own button's, which lies over what
// its arrows point at.
namespace engine {
class Transform;
}
class MainMenuManager;

namespace scenes {

// After the hub, the shop, the top bar and the locker, whose buttons the arrows point at.
void buildShopTutorial(engine::Transform& canvas, MainMenuManager& hub);

}  // namespace scenes
