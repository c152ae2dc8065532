/*
 * Fills the loading card and tip, then leaves a routine to wait and hand the scene number to the
 * game manager. The training flags and next clubs are read when Show runs, so they must be set
 * before the call.
 */
#include "core/pantalla_de_carga.h"

#include <string>

#include "core/game_manager.h"
#include "core/localization.h"
#include "engine/base/log.h"
#include "engine/text/text_case.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/null_safe.h"
#include "engine/ui/text.h"

namespace {

// The upper-cased name of the club at a 1-based row; a row outside the league shows
// nothing instead of reading past it.
std::string clubName(const LeagueTable& league, int row) {
  if (row < 1 || row > LeagueTable::size()) {
    engine::log::warning("PantallaDeCarga: no club at row " + std::to_string(row) + " of the player's league");
    return " ";
  }
  return engine::toUpper(league[row - 1].Name());
}

}  // namespace

void PantallaDeCarga::Show(int escena) {
  GameManager* manager = GameManager::Instance();
  // Without a manager the panel keeps its state and no scene load is started.
  if (!manager) return;
  const bool training = manager->entrPotencia || manager->entrPrecision || manager->entrResistencia;
  setActive(tarjetaPartido, !training);
  setActive(tarjetaEntreno, training);
  if (training) {
    setText(local, " ");
    setText(visitante, " ");
  } else {
    setText(local, clubName(manager->ligaJugador, manager->localTemp));
    setText(visitante, clubName(manager->ligaJugador, manager->visitanteTemp));
  }
  if (cargar) cargar->setActive(true);
  // The upper bound is exclusive, so kTips of 6 draws keys Tips.1 to Tips.6.
  const int tip = engine::world().random().range(1, kTips + 1);
  setText(tips, Localization::GetUpper(manager->GameLanguage(), "Tips." + std::to_string(tip)));
  startRoutine(LoadAfterWait(escena));
}

engine::Routine PantallaDeCarga::LoadAfterWait(int escena) {
  co_await engine::waitSeconds(tiempoEspera);
  // The manager is looked up again because it may have gone during the wait; without it the load
  // is dropped.
  if (GameManager* manager = GameManager::Instance()) manager->CargarEscena(escena);
}
