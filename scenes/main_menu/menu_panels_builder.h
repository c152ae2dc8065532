#pragma once
// The panels the hub opens and the road of a match goes through: player, training, team,
// shop, standings, fixtures, matchday results, end of season and the random events.
namespace engine {
class Transform;
}
class MainMenuManager;

namespace scenes {

void buildMenuPanels(engine::Transform& canvas, MainMenuManager& hub);

}  // namespace scenes
