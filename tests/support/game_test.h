#pragma once
// The whole game headless: the real build list and templates, the shipped tables, taps on
// UI objects by name.
#include <string>

#include "core/game_manager.h"
#include "engine/services/advertising_stand_in.h"
#include "engine/store/memory_store.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "scenes/build_list.h"
#include "tests/support/started_career.h"
#include "tests/support/world_test.h"

namespace test {

class GameTest : public WorldTest {
 protected:
  GameTest() {
    services.settings().set(engine::setting::kLanguage, "English");
    registerGame();
  }

  // The game started again on the same store: a new world with the game's scenes.
  void restartGame() {
    world.quit();
    restartWorld();
    registerGame();
  }

  void launch() { world.loadNow(0); }
  std::string scene() { return world.scenes().activeName(); }
  // Runs until the named scene is open; false when it has not opened within the time.
  bool runUntilScene(const std::string& name, double maxSeconds = 20) {
    for (double t = 0; t < maxSeconds; t += kFrame) {
      if (scene() == name) return true;
      seconds(kFrame);
    }
    return scene() == name;
  }
  void tap(const std::string& object) {
    auto at = world.system<engine::UiSystem>().screenCenterOf(object);
    ASSERT_TRUE(at) << "no UI object " << object << " in " << scene();
    world.input().pointerDown(0, *at);
    frame();
    world.input().pointerUp(0, *at);
    frame();
  }
  // The phone's back key (Escape on the desktop), pressed and released.
  void pressBack() {
    world.input().keyEvent(engine::Key::Escape, true);
    frame();
    world.input().keyEvent(engine::Key::Escape, false);
    frame();
  }
  std::string textOf(const std::string& object) {
    engine::GameObject* found = engine::GameObject::find(object);
    engine::Text* text = found ? found->getComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<no text " + object + ">";
  }
  GameManager& manager() { return *GameManager::Instance(); }
  void giveConsent() { services.store().setInt("GDPR", 1); }
  // A career already under way, saved.
  void saveStartedCareer() {
    GameManager& m = manager();
    setUpStartedCareer(m);
    m.SaveLigas();
    m.SaveData();
  }

 private:
  void registerGame() {
    world.resources().setDataRoot(GAME_DATA_ROOT);
    scenes::registerAll(world);
  }
};

}  // namespace test
