#pragma once
// How a test plays the next matchday from the main menu's hub, as a user does: Play shows the
// fixtures, Play again goes on (a random event on the way is refused, unless the fixture answers
// it), the pre-match screen's button loads the match, every play is taken with a swipe, and the
// end screen leads back into the main menu. This is the one place that knows that road, so that
// when the presses before a match or the plays within it change, only this changes. Mixed into a
// driver of the game: a game test (`MatchRoad<>`) or a game session.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/game_object.h"
#include "match/match_simulation.h"
#include "tests/support/game_test.h"
#include "tests/support/play_swiper.h"

namespace test {

template <class Base = GameTest>
class MatchRoad : public Base {
 public:
  using Base::Base;

 protected:
  // Ends in the main menu as the return from the match builds it. `inTheMatch` runs once the
  // match scene is set up. At the match's fastest speed.
  void playTheNextMatchday(const std::function<void()>& inTheMatch = {}) {
    this->manager().MatchSpeed(3);
    ASSERT_TRUE(roadIntoMatch()) << "Play leads into the match";
    this->frames(2);
    if (inTheMatch) inTheMatch();
    ASSERT_TRUE(playMatchToEnd()) << "the match reaches its end screen and leads back into the main menu";
    this->frames(3);
  }

  // Just before the press of Play that may draw an event; and what is done with an event on
  // the way, which must end at the pre-match screen (unset: it is refused).
  std::function<void()> beforeTheDraw, answerTheEvent;

  // From the hub into the match scene. False when the match scene did not open.
  bool roadIntoMatch() {
    this->tap("BotonPlay");
    this->seconds(0.3);  // the fixtures slide in
    if (beforeTheDraw) beforeTheDraw();
    this->tap("BotonPlay");
    if (this->shown("EventosJuego")) {
      if (answerTheEvent) {
        answerTheEvent();
      } else {
        this->tap("EventosJuego/Panel/PanelEvento/PanelBotones/BotonNegarse");
        if (this->shown("EventosJuego/Panel/PanelPostEvento"))
          this->tap("EventosJuego/Panel/PanelPostEvento/BotonContinuar");
      }
    }
    if (!this->shown("PanelPrePartido")) return false;
    this->tap("PanelPrePartido/Panel/BotonContinuar");
    return this->runUntilScene("PlayScenePruebas", 10);
  }

  // The open match from its kick-off to the main menu after its end screen, its shots aimed
  // at `aims` in turn (the goal's corners when empty).
  bool playMatchToEnd(const std::vector<engine::Vector3>& aims = {}) {
    this->frame();
    engine::GameObject* manager = engine::GameObject::find("MatchManager");
    if (!manager) return false;
    MatchSimulation& sim = *manager->getComponent<MatchSimulation>();
    PlaySwiper swiper(this->world);
    if (!aims.empty()) swiper.shots = aims;
    this->tap("BotonEmpezar");
    if (!this->runUntil([&] { return sim.finished(); }, 600, [&] { swiper.beforeFrame(); })) return false;
    if (!this->runUntil([&] { return this->shown("BotonParaFin"); }, 20)) return false;
    this->seconds(2);  // the salary has counted up
    this->tap("BotonParaFin");
    return this->runUntilScene("MainMenu", 10);
  }
};

}  // namespace test
