#pragma once
// The team panel (menu 3) with its transfer request's confirmation, and the transfer offers
// it opens.
namespace engine {
class Transform;
}
class MainMenuManager;

namespace scenes {

void buildTeamPanel(engine::Transform& canvas, MainMenuManager& hub);
// Its references to the pop-ups, which are built over every menu.
void connectTeamPanel(engine::Transform& canvas, MainMenuManager& hub);

}  // namespace scenes
