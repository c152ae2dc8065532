#pragma once
// The road of a matchday through the real scenes, as a user takes it: from the hub into the
// match (Play shows the fixtures, Play again goes on, a random event is refused, the
// pre-match screen's button loads the match), and the match played to its end and left back
// into the main menu. Mixed into a fixture with a world, taps, frames and waits:
// SeasonRoad<MenuTest>, or the season benchmark's own.
#include <string>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/game_object.h"
#include "match/match_simulation.h"
#include "tests/support/play_swiper.h"

namespace test {

template <class Base>
class SeasonRoad : public Base {
 protected:
  // An object by its name, or by its path under the menu's canvas.
  bool shown(const std::string& nameOrPath) {
    const bool path = nameOrPath.find('/') != std::string::npos;
    engine::GameObject* object = engine::GameObject::find(path ? "Canvas/" + nameOrPath : nameOrPath);
    return object && object->activeInHierarchy();
  }

  // From the hub into the match scene. An event on the way is refused (its outcome page, when
  // it has one, continued). False when the match scene did not open.
  bool roadIntoMatch() {
    this->tap("BotonPlay");
    this->seconds(0.3);  // the fixtures slide in
    this->tap("BotonPlay");
    if (shown("EventosJuego")) {
      this->tap("EventosJuego/Panel/PanelEvento/PanelBotones/BotonNegarse");
      if (shown("EventosJuego/Panel/PanelPostEvento")) this->tap("EventosJuego/Panel/PanelPostEvento/BotonContinuar");
    }
    if (!shown("PanelPrePartido")) return false;
    this->tap("PanelPrePartido/Panel/BotonContinuar");
    return this->runUntilScene("PlayScenePruebas", 5);
  }

  // The open match from its kick-off to the main menu after its end screen, every play
  // swiped as a person would, its shots aimed at `aims` in turn (the goal's corners when
  // empty). The only place the tests play a whole match.
  bool playMatchToEnd(const std::vector<engine::Vector3>& aims = {}) {
    this->frame();
    engine::GameObject* manager = engine::GameObject::find("MatchManager");
    if (!manager) return false;
    MatchSimulation& sim = *manager->getComponent<MatchSimulation>();
    PlaySwiper swiper(this->world);
    if (!aims.empty()) swiper.shots = aims;
    this->tap("BotonEmpezar");
    if (!this->runUntil([&] { return sim.finished(); }, 600, [&] { swiper.beforeFrame(); })) return false;
    if (!this->runUntil([&] { return shown("BotonParaFin"); }, 20)) return false;
    this->tap("BotonParaFin");
    return this->runUntilScene("MainMenu", 5);
  }
};

}  // namespace test
