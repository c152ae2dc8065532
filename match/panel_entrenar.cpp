/*
 * Shows the three career statistics and starts a training when one of its buttons is pressed.
 * Opening the panel activates it and runs four routines side by side, one sliding the panel and
 * one filling each bar, while the numbers are rewritten every frame from the career record. A
 * press has to pass the tests of limit, kind and energy, in that order, before the counter or the
 * energy changes. An accepted press pays, sets the flag of its kind, counts itself and asks for
 * the training to load.
 */
#include "match/panel_entrenar.h"

#include <algorithm>
#include <string>

#include "core/button_click.h"
#include "core/game_manager.h"
#include "core/menu_receivers.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

GamePersistentData* record() {
  GameManager* manager = GameManager::Instance();
  return manager ? &manager->GamePersistentData() : nullptr;
}

// Without a game manager the statistics read 0, so the labels show 0 and a bar whose curve starts
// at 0 never enters its fill loop.
int potenciaActual() { return record() ? record()->Potencia() : 0; }
int precisionActual() { return record() ? record()->Precision() : 0; }
int resistenciaActual() { return record() ? record()->Resistencia() : 0; }

float frameTime() { return engine::world().time().deltaTime; }

}  // namespace

void PanelEntrenar::Show() {
  gameObject().setActive(true);
  AnimationShow();
  if (GameManager* manager = GameManager::Instance()) manager->AnalyticsEntreno();
}

void PanelEntrenar::AnimationShow() {
  // Each opening starts the slide and the bars again.
  stopAllRoutines();
  startRoutine(AnimacionPanel());
  startRoutine(AnimacionBarra(potenciaBar, potenciaActual));
  startRoutine(AnimacionBarra(precisionBar, precisionActual));
  startRoutine(AnimacionBarra(resistenciaBar, resistenciaActual));
}

void PanelEntrenar::onFrame() {
  if (potencia) potencia->setText(std::to_string(potenciaActual()));
  if (precision) precision->setText(std::to_string(precisionActual()));
  if (resistencia) resistencia->setText(std::to_string(resistenciaActual()));
}

engine::Routine PanelEntrenar::AnimacionPanel() {
  // The slide lasts while the curve is below 0, so the curve has to start negative and climb: from
  // -800 the panel moves until the first value of 0 or more, which is still written.
  float t = 0, v = show.evaluate(0);
  while (v < 0) {
    t += frameTime() * showSpeed;
    v = show.evaluate(t);
    // The panel keeps its own (local) height while it slides.
    transform().setLocalPosition({v, transform().localPosition().y, 0});
    co_await engine::nextFrame();
  }
}

engine::Routine PanelEntrenar::AnimacionBarra(engine::Ref<engine::Image> bar, int (*read)()) {
  float t = 0, v = stats.evaluate(0);
  // For a statistic of 40, a curve value of 43 is cut to 40 and written as a fill of 0.4, and the
  // next test ends the loop.
  while (v < read()) {
    t += frameTime() * showSpeed;
    v = stats.evaluate(t);
    // The curve's last step may pass the statistic: the bar stops at its number.
    if (bar) bar->setFillAmount(std::min(v, static_cast<float>(read())) / 100);
    co_await engine::nextFrame();
  }
}

void PanelEntrenar::CloseNoMasEntrenos() {
  PlayButtonClick();
  if (panelNoMas) panelNoMas->setActive(false);
}

void PanelEntrenar::Entreno(int tipo) {
  PlayButtonClick();
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  // The limit is tested before the kind and the energy.
  if (manager->limiteEntreno >= kMaxEntrenos) {
    if (panelNoMas) panelNoMas->setActive(true);
    return;
  }
  if (tipo < 1 || tipo > 3) return;
  if (manager->GamePersistentData().Stamina() <= 0) {
    if (NoEnergyPrompt* prompt = panelNoEnergia ? panelNoEnergia->getComponent<NoEnergyPrompt>() : nullptr)
      prompt->Show();
    return;
  }
  manager->RestarEnergia(1);
  (tipo == 1 ? manager->entrPotencia : tipo == 2 ? manager->entrPrecision : manager->entrResistencia) = true;
  ++manager->limiteEntreno;
  manager->CargarEntreno();
  gameObject().setActive(false);
  if (engine::GameObject* hub = engine::GameObject::find(MenuPlayButtonOwner::kObjectName))
    if (auto* menu = hub->getComponent<MenuPlayButtonOwner>())
      if (engine::GameObject* play = menu->PlayButton()) play->setActive(false);
  if (tipo == 1)
    manager->AnalyticsEntrenarPotencia();
  else if (tipo == 2)
    manager->AnalyticsEntrenarPrecision();
  else
    manager->AnalyticsEntrenarResistencia();
}
