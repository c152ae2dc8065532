#pragma once
// The training panel of the main menu: the three statistics with their bars, a button per
// training, and the notice that no more trainings are allowed before the next matchday.
namespace engine {
class Transform;
}
class MainMenuManager;
class PanelEntrenar;

namespace scenes {

// `card` is the panel's menu card, inside the panel object that holds `panel`.
void buildTrainingPanel(PanelEntrenar& panel, engine::Transform& card, float cardWidth);

}  // namespace scenes
