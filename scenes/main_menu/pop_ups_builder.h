#pragma once
// The shared pop-ups of the main menu: the growing pop-up with its particles, the affinity
// notice, and the no-money and no-energy panels with their video offers.
namespace engine {
class Transform;
}
class MainMenuManager;

namespace scenes {

void buildPopUps(engine::Transform& canvas, MainMenuManager& hub);

}  // namespace scenes
