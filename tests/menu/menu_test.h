#pragma once
// The game headless from launch into the main menu, with the steps of a first run as a user
// takes them: typing into a field, tapping the new career's buttons.
#include <string>

#include "engine/ui/input_field.h"
#include "menu/main_menu_manager.h"
#include "tests/support/game_test.h"

namespace test {

class MenuTest : public GameTest {
 protected:
  // The main menu scene loaded at once, as the loading screens open it.
  void openMainMenuScene() {
    world.loadNow(kMainMenuScene);
    frames(3);
  }
  // Name, shirt number, the look as it first shows, and the offer of screen slot `slot`.
  void startCareer(const std::string& name, const std::string& number, int slot) {
    type("PanelNombre/InputNombre", name);
    tap("PanelNombre/BotonOk");
    type("PanelNombre/InputDorsal", number);
    tap("PanelNombre/BotonOk");
    tap("CreacionPersonaje/BotonContinuar");
    tap("PanelBotones/Equipo" + std::to_string(slot));
  }
  // The tutorial's taps to its end: two messages, the ball, the last message.
  void finishTutorial() {
    tap("TutorialInicio/Panel1");
    tap("TutorialInicio/Panel1");
    tap("TutorialInicio/Panel2/BotonBola");
    tap("TutorialInicio/Panel1");
  }
  // A saved career under way, opened from the splash.
  void openStartedCareer() {
    giveConsent();
    saveStartedCareer();
    openMainMenu();
  }
  // Whether an analytic event of that name was sent.
  bool sent(const std::string& name) {
    for (const engine::AnalyticsEvent& event : services.analytics().events())
      if (event.name == name) return true;
    return false;
  }
  // The record as the store holds it.
  std::string saved() { return services.store().getString("GamePersistentData"); }
  MainMenuManager& hub() { return *MainMenuManager::Find(); }
  // A path under the menu's canvas.
  bool active(const std::string& path) {
    engine::GameObject* found = engine::GameObject::find("Canvas/" + path);
    return found && found->activeInHierarchy();
  }
  GamePersistentData& record() { return manager().GamePersistentData(); }
};

}  // namespace test
