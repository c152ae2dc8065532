#pragma once
// How a test plays the next matchday from the main menu's hub: Play, the match from its
// kick-off to its end screen, and back into the main menu. This is the one place that knows
// that road, so that when the presses before a match or the plays within it change, only
// this changes.
#include <functional>

#include "engine/scene/game_object.h"
#include "tests/support/game_test.h"
#include "tests/support/play_swiper.h"

namespace test {

template <class Base = GameTest>
class MatchRoad : public Base {
 protected:
  // Ends in the main menu as the return from the match builds it. `inTheMatch` runs once the
  // match scene is set up. Every play is taken with a swipe, at the match's fastest speed.
  void playTheNextMatchday(const std::function<void()>& inTheMatch = {}) {
    this->manager().MatchSpeed(3);
    this->tap("BotonPlay");
    ASSERT_TRUE(this->runUntilScene("PlayScenePruebas", 10)) << "Play leads into the match";
    this->frames(2);
    if (inTheMatch) inTheMatch();
    this->tap("BotonEmpezar");
    const auto shown = [](const char* name) {
      engine::GameObject* found = engine::GameObject::find(name);
      return found && found->activeInHierarchy();
    };
    PlaySwiper swiper{this->world};
    ASSERT_TRUE(this->runUntil([&] { return shown("BotonParaFin"); }, 600, [&] { swiper.beforeFrame(); }))
        << "the match reaches its end screen";
    this->seconds(2);  // the salary has counted up
    this->tap("BotonParaFin");
    ASSERT_TRUE(this->runUntilScene("MainMenu", 10)) << "the match leads back into the main menu";
    this->frames(3);
  }
};

}  // namespace test
