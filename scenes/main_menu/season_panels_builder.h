#pragma once
// The season's panels in the main menu, in the order they draw: the results with the
// standings and the newspaper over them, the fixtures, the pre-match screen, the random
// events and the end of the season. Each builder wires its panel into the hub.
namespace engine {
class Transform;
}
class MainMenuManager;

namespace scenes {

void buildSeasonPanels(engine::Transform& canvas, MainMenuManager& hub);
// Once the shared pop-ups are built: the no-energy panel and the contract pop-up.
void connectSeasonPopUps(engine::Transform& canvas, MainMenuManager& hub);

// Each panel's own builder (fixtures_builder.cpp, prematch_builder.cpp, …).
void buildResults(engine::Transform& canvas, MainMenuManager& hub);
void buildStandings(engine::Transform& canvas, MainMenuManager& hub);
void buildNewspaper(engine::Transform& canvas, MainMenuManager& hub);
void buildFixtures(engine::Transform& canvas, MainMenuManager& hub);
void buildPreMatch(engine::Transform& canvas, MainMenuManager& hub);
void buildEvents(engine::Transform& canvas, MainMenuManager& hub);
void buildSeasonEnd(engine::Transform& canvas, MainMenuManager& hub);

}  // namespace scenes
