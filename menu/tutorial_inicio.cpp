/*
 * Walks the player through a short coach's introduction, driven by `fase`. Show resets it to 0 and
 * writes the greeting; a tap then changes the message and moves to 1, where a tap swaps to the
 * second panel and starts the arrows. Further taps leave `fase` at 1: BotonBola alone moves it to
 * 2, and the next tap closes the start panel and raises the blocker.
 */
#include "menu/tutorial_inicio.h"

#include "core/game_manager.h"
#include "core/game_text.h"
#include "engine/text/text_case.h"
#include "engine/text/text_format.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

void TutorialInicio::Show() {
  gameObject().setActive(true);
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  manager->AnalyticsInicioTuto();
  fase = 0;
  const ::GamePersistentData& record = manager->GamePersistentData();
  const int slot = record.Team();
  // Slots count from 1 and rows from 0, so slot 3 reads row 2; a slot outside the table leaves the
  // club name empty.
  const std::string club = slot >= 1 && slot <= LeagueTable::kRows ? manager->ligaJugador[slot - 1].Name() : "";
  if (mensajeEntrenador)
    mensajeEntrenador->setText(
        engine::toUpper(engine::formatText(GameText("Tutorial.Inicio.1"), record.Nombre(), club)));
}

void TutorialInicio::TouchScreen() {
  switch (fase) {
    case 0:
      if (mensajeEntrenador) mensajeEntrenador->setText(GameTextUpper("Tutorial.Inicio.2"));
      fase = 1;
      break;
    case 1:
      if (panel1) panel1->setActive(false);
      if (panel2) panel2->setActive(true);
      if (flechas_.finished()) flechas_ = startRoutine(AnimacionFlechas());
      break;
    case 2:
      if (panelinicio) panelinicio->setActive(false);
      if (panelBloqueo) panelBloqueo->setActive(true);
      break;
    default: break;
  }
}

void TutorialInicio::BotonBola() {
  if (panel2) panel2->setActive(false);
  if (panel1) panel1->setActive(true);
  if (mensajeEntrenador) mensajeEntrenador->setText(GameTextUpper("Tutorial.Inicio.4"));
  fase = 2;
}

engine::Routine TutorialInicio::AnimacionFlechas() {
  startRoutine(AnimacionFlecha(flecha1));
  co_await engine::waitSeconds(tiempoRetrasoFlecha);
  // Ends only when the second arrow's cycle does: while the handle runs, no tap starts more.
  co_await engine::waitFor(startRoutine(AnimacionFlecha(flecha2)));
}

engine::Routine TutorialInicio::AnimacionFlecha(engine::Ref<engine::Image> flecha) {
  if (!flecha) co_return;
  const engine::Color kept = flecha->color;
  for (;;) {
    // Each cycle runs t from 0 to 1, then the next begins with the same colour.
    for (float t = 0; t < 1;) {
      // t moves before the curves are read, so a cycle's last frame can read past 1: 0.99 plus a
      // step of 0.03 reads 1.02.
      t += engine::world().time().deltaTime * velAnimacion;
      // Tested again after each wait, since the image may have gone between two frames.
      if (!flecha) co_return;
      flecha->transform().setLocalPosition({0, animFlechaMov.evaluate(t), 0});
      flecha->color = engine::Color{kept.r, kept.g, kept.b, animFlechaColor.evaluate(t)};
      const float s = animTouchScreen.evaluate(t);
      flecha->transform().setLocalScale({s, s, s});
      co_await engine::nextFrame();
    }
  }
}

void TutorialInicio::onQuit() {
  if (GameManager* manager = GameManager::Instance()) manager->AnalyticsTutoDejado();
}
