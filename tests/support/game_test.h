#pragma once
// GoogleTest's adapter over the game session: the whole game headless on the platform's test
// doubles (the memory store, a manual clock), in a world with the game's scenes, not yet
// launched. A failed tap fails the test.
#include <gtest/gtest.h>

#include <string>

#include "core/game_manager.h"
#include "engine/services/advertising_stand_in.h"
#include "engine/store/memory_store.h"
#include "engine/services/services.h"
#include "engine/scene/world.h"
#include "tests/support/game_session.h"
#include "tests/support/started_career.h"

namespace test {

class GameTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = GameSession::kFrame;
  // The game's scenes as its build list numbers them.
  static constexpr int kMainMenuScene = 2, kMatchScene = 4;

  GameTest() {
    services.settings().set(engine::setting::kLanguage, "English");
    session_.open();
  }
  // The world goes before the fixture's own members, whose logs its teardown may still write.
  void TearDown() override { session_.close(); }

  // The game started again on the same store: a new world with the game's scenes. The run
  // ends without its pause, so the store holds only what the game saved on its way.
  void restartGame() {
    session_.quit(GameSession::Ending::QuitOnly);
    session_.open();
  }

  void launch() { session_.launch(); }
  // A frame; the wall clock holds still.
  void frame() { session_.frame(); }
  void frames(int n = 1) { session_.frames(n); }
  // Lets the game run for whole frames covering `s` seconds; the wall clock moves with it.
  void seconds(double s) { session_.seconds(s); }
  // Lets the game run until the condition holds; false when it has not within the time.
  // `beforeEachFrame` feeds what a person does meanwhile.
  template <class Condition, class Each = void (*)()>
  bool runUntil(
      Condition condition, double maxSeconds, Each beforeEachFrame = [] {}) {
    return session_.runUntil(condition, maxSeconds, beforeEachFrame);
  }
  std::string scene() { return session_.scene(); }
  // Runs until the named scene is open; false when it has not opened within the time.
  bool runUntilScene(const std::string& name, double maxSeconds = 20) {
    return session_.runUntilScene(name, maxSeconds);
  }
  void tap(const std::string& object) { ASSERT_TRUE(session_.tap(object)) << "no UI object " << session_.lastMissing; }
  // Taps a field, types into it and ends the edit.
  void type(const std::string& field, const std::string& text) {
    ASSERT_TRUE(session_.type(field, text)) << "no UI object " << session_.lastMissing;
  }
  // The phone's back key (Escape on the desktop), pressed and released.
  void pressBack() { session_.pressBack(); }
  // An object by its name, or by its path under the menu's canvas, shown on screen.
  bool shown(const std::string& nameOrPath) { return session_.shown(nameOrPath); }
  std::string textOf(const std::string& object) { return session_.textOf(object); }
  // From launch into the main menu, through consent and the initial loading screen when no
  // consent is recorded; with consent the splash opens the menu itself.
  void openMainMenu() {
    launch();
    const std::string stopped = session_.openMainMenu();
    ASSERT_TRUE(stopped.empty()) << stopped;
  }
  GameManager& manager() { return session_.manager(); }
  void giveConsent() { services.store().setInt("GDPR", 1); }
  // A career already under way, saved.
  void saveStartedCareer() {
    GameManager& m = manager();
    setUpStartedCareer(m);
    m.SaveLigas();
    m.SaveData();
  }

  engine::TestServices services;  // outlives every run's world, whose teardown still uses it

 private:
  GameSession session_{services};

 protected:
  engine::World& world = session_.world;
};

}  // namespace test
