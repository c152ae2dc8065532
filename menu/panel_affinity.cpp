/*
 * Each Show calls restart before it starts the inherited display routine.
 */
#include "menu/panel_affinity.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void PanelAffinity::onFirstFrame() {
  _active = false;
  takeCanvas();
}

void PanelAffinity::Show() {
  restart();
  startRoutine(ShowCR());
}
