/*
 * Plays out one matchday and passes the player on to the newspaper. Show has the newspaper
 * written, runs SimularPartidos for the current matchday, then moves the matchday counter on and
 * shows the standings. SimularPartidos works through the manager's shared fixture object, which
 * holds one pairing at a time, and enters each result into the ligaJugador rows. The standings
 * therefore come last, once the results are in. Continuar closes both panels and starts the
 * newspaper's animation.
 */
#include "season/panel_post_partido.h"

#include <string>

#include "core/game_manager.h"
#include "core/game_text.h"
#include "engine/base/log.h"
#include "engine/text/text_case.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "season/kit_clash.h"
#include "season/league_result.h"
#include "season/league_rows.h"
#include "season/panel_clasificacion.h"
#include "season/panel_periodico.h"

namespace {

// The player's club's name.
constexpr engine::Color kPlayersClub{0, 1, 0, 1};

}  // namespace

void PanelPostPartido::Show(bool maletin) {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  ::GamePersistentData& record = manager->GamePersistentData();
  // Runs before the results are entered and the counter moves, so the newspaper still finds the
  // record at the matchday just played.
  if (periodico) periodico->Show(maletin);
  gameObject().setActive(true);
  const int jornada = record.Jornada();
  if (jornada < 1 || jornada > Partidos::kMatchdays) {
    // Past the season's last matchday there is no matchday to enter, and none to advance to.
    engine::log::warning("PanelPostPartido: matchday " + std::to_string(jornada) + " has no fixtures; no results");
    return;
  }
  SimularPartidos(jornada);
  if (jornadaText) jornadaText->setText(GameTextUpper("Partidos.Jornada") + " " + std::to_string(jornada));
  // Advanced only after the simulation. After the last matchday the counter stands at kMatchdays +
  // 1, which the range check above turns away.
  record.Jornada(jornada + 1);
  if (clasificacion) clasificacion->ShowPostPartido();
}

void PanelPostPartido::SimularPartidos(int jornada) {
  GameManager& manager = *GameManager::Instance();
  const int team = manager.GamePersistentData().Team();
  ::Partidos& fixtures = manager.Partidos();
  for (int n = 1; n <= Partidos::kMatchesPerMatchday; ++n) {
    // Puts the pairing's two slots into fixtures.local and fixtures.visitante; the next call
    // replaces them, so they are used within this pass.
    fixtures.Match(jornada, n);
    TeamsInfo* home = RowAtSlot(manager.ligaJugador, fixtures.local);
    TeamsInfo* away = RowAtSlot(manager.ligaJugador, fixtures.visitante);
    // A pairing with an unknown slot is skipped whole: no result is entered and its row keeps its
    // old texts.
    if (!home || !away) continue;
    const MatchRow& row = partidos[n - 1];
    const MatchKits kits = KitsOfMatch(*home, *away);
    ShowKitIcon(row.localEquip.get(), manager.equipaciones, kits.local);
    ShowKitIcon(row.visitanteEquip.get(), manager.equipaciones, kits.visitante);

    const bool playersMatch = fixtures.local == team || fixtures.visitante == team;
    // Starts as the score the match left in the manager; for the other pairings it is replaced by
    // the simulated one, stored and read back under the same n.
    Marcador score{manager.gollocal, manager.golvisit};
    if (!playersMatch) {
      manager.DataTemporalPartidos().SimulateMatch(fixtures.local, fixtures.visitante, n);
      score = MarcadorDe(manager.DataTemporalPartidos(), n);
    }

    if (row.local) row.local->setText(engine::toUpper(home->name) + "  ");
    if (row.visitante) row.visitante->setText("  " + engine::toUpper(away->name));
    if (results[n - 1]) results[n - 1]->setText(std::to_string(score.local) + "   " + std::to_string(score.visitante));

    EnterResult(*home, *away, score.local, score.visitante);

    // The player's club by its slot: another club's name may contain his club's name.
    if (fixtures.local == team && row.local) row.local->color = kPlayersClub;
    if (fixtures.visitante == team && row.visitante) row.visitante->color = kPlayersClub;
  }
}

void PanelPostPartido::Continuar() {
  if (clasificacion) clasificacion->gameObject().setActive(false);
  gameObject().setActive(false);
  // Started on the newspaper's own component, since this panel has just been switched off.
  if (periodico) periodico->startRoutine(periodico->AnimacionPanel());
}
