/*
 * Ranks the player's league, writes it into the sixteen rows, and either slides the panel in or
 * parks it at the start of its curve. Both ways of showing it go through rank(), which orders the
 * clubs before the rows are filled. Rows are counted by place and the league by slot; the array
 * returned by ColocarEnTabla joins the two.
 */
#include "season/panel_clasificacion.h"

#include <string>

#include "core/game_manager.h"
#include "engine/text/text_case.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/null_safe.h"
#include "engine/ui/text.h"
#include "season/kit_clash.h"
#include "season/league_rows.h"
#include "season/ranking.h"

void PanelClasificacion::Show() {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  gameObject().setActive(true);
  nextMatchKits();
  rank();
  AnimationShow();
  manager->AnalyticsClasificacion();
}

// Refreshes the table without touching the next-match kits or reporting analytics. The panel then
// waits at its starting place until AnimationShow is called.
void PanelClasificacion::ShowPostPartido() {
  gameObject().setActive(true);
  rank();
  AnimationNoAparecer();
}

void PanelClasificacion::nextMatchKits() {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  // After a restart past the season's last matchday no next match is known: the icons stay.
  const TeamsInfo* home = RowAtSlot(manager->ligaJugador, manager->localTemp);
  const TeamsInfo* away = RowAtSlot(manager->ligaJugador, manager->visitanteTemp);
  if (!home || !away) return;
  const MatchKits kits = KitsOfMatch(*home, *away);
  ShowKitIcon(localTeam.get(), manager->equipaciones, kits.local);
  ShowKitIcon(visitorTeam.get(), manager->equipaciones, kits.visitante);
}

void PanelClasificacion::rank() {
  equipos = kRows;
  DeterminarOrden();
  // The marks handed to ColocarEnTabla start empty for each ranking, so none carries over from the
  // last one.
  ocupado.fill(false);
  ColocarTabla();
}

void PanelClasificacion::DeterminarOrden() {
  // The leading :: reaches the free function; without it the name would mean this method, which
  // takes no arguments.
  if (GameManager* manager = GameManager::Instance()) ::DeterminarOrden(manager->ligaJugador);
}

void PanelClasificacion::ColocarTabla() {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  const LeagueTable& league = manager->ligaJugador;
  // Indexed by place from 0 and holding slots from 1: a 7 at index 0 puts the club of slot 7,
  // league[6], on the top row.
  const std::array<int, kRows> slotOfRow = ColocarEnTabla(league, ocupado);
  const int team = manager->GamePersistentData().Team();
  for (int k = 1; k <= kRows; ++k) {
    const TeamsInfo* club = RowAtSlot(league, slotOfRow[k - 1]);
    // A row whose slot is outside the league keeps its earlier texts and star.
    if (!club) continue;
    const int i = k - 1;
    setText(nombres[i], std::to_string(k) + ") " + engine::toUpper(club->name));
    setText(puntos[i], std::to_string(club->puntos));
    setText(pt[i], std::to_string(club->totalPartidos));
    setText(pg[i], std::to_string(club->partidosGanados));
    setText(pe[i], std::to_string(club->partidosEmpatados));
    setText(pp[i], std::to_string(club->PartidosPerdidos()));
    // The player's club by its slot: a name is not an identity.
    if (star[i]) star[i]->setActive(slotOfRow[i] == team);
  }
}

void PanelClasificacion::AnimationShow() { startRoutine(AnimacionPanel()); }

// The same curve point from which AnimacionPanel starts, so a later slide begins where the panel
// is parked.
void PanelClasificacion::AnimationNoAparecer() { placeAt(show.evaluate(0)); }

void PanelClasificacion::placeAt(float x) {
  // Only the horizontal place moves; the height stays the panel's own.
  const engine::Vector3 local = transform().localPosition();
  transform().setLocalPosition({x, local.y, 0});
}

engine::Routine PanelClasificacion::AnimacionPanel() {
  float t = 0;
  float c = show.evaluate(t);
  // The curve is expected to come down to 0 from above. The step that reaches 0 or passes below it
  // is still placed before the loop ends; a curve that starts at 0 or below never moves the panel,
  // and the time test ends one that stays above 0.
  while (c > 0 && t <= show.endTime()) {
    t += engine::world().time().deltaTime * showSpeed;
    c = show.evaluate(t);
    placeAt(c);
    co_await engine::nextFrame();
  }
}
