/*
 * Builds the season's panels, then joins the ones that open or feed one another. The joins read
 * hub fields and search the canvas by name, so they must come after the builders that create those
 * panels. Links to the shared pop-ups wait for the second function, which also relies on those hub
 * fields.
 */
#include "scenes/main_menu/season_panels_builder.h"

#include "career/panel_no_energia.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "menu/main_menu_manager.h"
#include "season/eventos_juego.h"
#include "season/fin_liga.h"
#include "season/panel_clasificacion.h"
#include "season/panel_partidos.h"
#include "season/panel_periodico.h"
#include "season/panel_post_partido.h"
#include "season/panel_pre_partido.h"

namespace scenes {

void buildSeasonPanels(engine::Transform& canvas, MainMenuManager& hub) {
  buildResults(canvas, hub);
  buildStandings(canvas, hub);
  buildNewspaper(canvas, hub);
  buildFixtures(canvas, hub);
  buildPreMatch(canvas, hub);
  buildEvents(canvas, hub);
  buildSeasonEnd(canvas, hub);

  PanelPostPartido& results = *hub.menuPostPratido;
  results.clasificacion = hub.menuLiga;
  results.periodico = canvas.find("PanelPeriodico")->gameObject().getComponent<PanelPeriodico>();
  results.periodico->panelFinLiga = hub.panelfin;
  engine::Ref<PanelClasificacion> standings = hub.menuLiga;
  // The handler keeps its own Ref and tests it at the click, so a press after the standings are
  // gone does nothing.
  results.transform().find("BotonClasificacion")->gameObject().getComponent<engine::Button>()->onClick.add([standings] {
    if (standings) standings->AnimationShow();
  });
  PanelPrePartido* preMatch = canvas.find("PanelPrePartido")->gameObject().getComponent<PanelPrePartido>();
  hub.menuPartidos->previo = preMatch;
  hub.panelEventos->previo = preMatch;
}

void connectSeasonPopUps(engine::Transform& canvas, MainMenuManager& hub) {
  engine::Transform* noEnergy = canvas.find("PanelNoEnergia");
  // With no such panel on the canvas, both fields below are set to null.
  PanelNoEnergia* panel = noEnergy ? noEnergy->gameObject().getComponent<PanelNoEnergia>() : nullptr;
  hub.menuPartidos->panelNoEnergia = panel;
  hub.panelEventos->panelNoEnergia = panel;
  hub.panelfin->popup = hub.panelPopUp;
}

}  // namespace scenes
