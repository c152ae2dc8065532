/*
 * Opens the tuning menu after enough corner taps and keeps its labels in step with the shot. Each
 * frame onFrame counts a tap, if there is one, and then showMenu applies _active to the menu
 * object. The buttons change the simulation's own values through cambiar, so the labels show the
 * new number at the next refresh.
 */
#include "match/cheats.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/text/number_format.h"
#include "engine/services/services.h"
#include "engine/services/settings.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "match/match_simulation.h"
#include "match/pelota.h"

namespace {

bool developer() { return engine::services().settings().flag(engine::setting::kDeveloper); }

std::string decimal(float value) { return engine::formatNumber(value, "0.###"); }

}  // namespace

// Null while the match has no shot object; cambiar then changes nothing.
float* Cheats::fuerzaRef(MatchSimulation& s) { return s.disparo ? &s.disparo->fuerza : nullptr; }
float* Cheats::desviacionRef(MatchSimulation& s) { return s.disparo ? &s.disparo->rangoPrecision : nullptr; }

void Cheats::onFirstFrame() {
  // No old tap counts.
  _clickTimes.assign(static_cast<size_t>(std::max(1, ClicksCount)), std::numeric_limits<float>::lowest());
  _clickTimesIndex = 0;
}

void Cheats::onFrame() {
  // Players never see it: without the developer setting no tap is counted.
  if (!developer()) {
    _active = false;
  } else {
    countTap();
  }
  showMenu();
}

void Cheats::countTap() {
  const engine::Input& input = engine::world().input();
  std::optional<engine::Vector2> tap;
  if (input.mouseButtonDown(0))
    tap = input.mousePosition();
  else if (input.touchCount() > 0 && input.touch(0).phase == engine::TouchPhase::Began)
    tap = input.touch(0).position;
  if (!tap || _clickTimes.empty()) return;
  const float side = ActivateAreaSize * input.screenWidth();
  // The corner is square because both sides come from the width: on a 1000 by 600 screen with 0.1
  // the side is 100, so a tap counts from x 900 and y 500 upwards.
  if (tap->x < input.screenWidth() - side || input.screenHeight() - tap->y > side) return;
  const float now = static_cast<float>(engine::world().time().timeSinceSceneLoad());
  _clickTimes[static_cast<size_t>(_clickTimesIndex)] = now;
  _clickTimesIndex = (_clickTimesIndex + 1) % static_cast<int>(_clickTimes.size());
  // The ring holds the last ClicksCount taps, and all must be recent. With five taps and 2
  // seconds, taps at 10, 10.4, 10.8, 11.2 and 11.6 open the menu, as 10 is not before 9.6. An
  // unused slot holds the lowest float and fails the test.
  if (std::all_of(_clickTimes.begin(), _clickTimes.end(), [&](float t) { return t >= now - WaitTime; })) {
    _active = true;
    // Emptied so that one more tap soon after closing the menu does not open it again.
    std::fill(_clickTimes.begin(), _clickTimes.end(), std::numeric_limits<float>::lowest());
  }
}

void Cheats::cambiar(float* (*value)(MatchSimulation&), float by) {
  if (float* v = sim ? value(*sim) : nullptr) *v += by;
}

void Cheats::showMenu() {
  if (menu && menu->activeSelf() != _active) menu->setActive(_active);
  if (!_active || !sim || !sim->disparo) return;
  if (fuerzaLabel) fuerzaLabel->setText("Fuerza Disparo: " + decimal(sim->disparo->fuerza));
  if (desviacionLabel) desviacionLabel->setText("Desviación Disparo: " + decimal(sim->disparo->rangoPrecision));
}
