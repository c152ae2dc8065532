/*
 * Fills five transfer offers from the stored leagues and moves the player to the club he signs
 * for. Show refreshes the leagues, has the interested clubs chosen, looks each one up by its key
 * and draws the salaries; Firmar or Atras then ends the opening. Signing into another league
 * copies that table over ligaJugador and has SimularLiga bring it up to the career's matchday. The
 * flag abierto_ ties these together: Show sets it last, and Firmar does nothing without it.
 */
#include "menu/panel_fichajes.h"

#include <optional>

#include "career/panel_pop_up.h"
#include "core/button_click.h"
#include "core/game_manager.h"
#include "core/game_text.h"
#include "core/offer_salary.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/null_safe.h"
#include "engine/ui/text.h"
#include "menu/kit_icon.h"
#include "menu/main_menu_manager.h"
#include "season/league_result.h"

namespace {

using Pais = PanelFichajes::Pais;

// Each country's interested club, as the league algorithm leaves it.
int CareerData::*const kInteresado[PanelFichajes::kPaises] = {&CareerData::equipoAleman, &CareerData::equipoFrances,
                                                              &CareerData::equipoIngles, &CareerData::equipoItaliano,
                                                              &CareerData::equipoEspanol};

// The salaries are drawn in this order.
constexpr Pais kOrdenSueldos[] = {PanelFichajes::Alemania, PanelFichajes::Espana, PanelFichajes::Italia,
                                  PanelFichajes::Francia, PanelFichajes::Inglaterra};

}  // namespace

const char* PanelFichajes::LeagueName(Pais pais) {
  // In the order of Pais. Liga finds its tables by these names and Firmar compares them with a
  // row's leagueName, so the spelling must match, "España" with its ñ included.
  static const char* const kNombres[kPaises] = {"Alemania", "Francia", "Inglaterra", "Italia", "España"};
  return kNombres[pais];
}

void PanelFichajes::Show() {
  gameObject().setActive(true);
  main = MainMenuManager::Find();
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  // The leagues are stored before they are read back, so that the standings played so far
  // this season are what the reload brings.
  gm->SaveLigas();
  gm->LoadLigas();
  // Sets the five club keys that the next line reads through kInteresado.
  gm->EquiposInteresados();
  for (int p = 0; p < kPaises; ++p) fillOffer(static_cast<Pais>(p), gm->*kInteresado[p]);
  // One salary range, that of the Spanish offer's division, serves all five cards, so this has to
  // follow the filling of the offers.
  DineroCobrara(ofertas[Espana].divisio);
  for (Oferta& oferta : ofertas) {
    setText(oferta.nombreText, oferta.nombre);
    setText(oferta.divisionText, GameText("Fichar.Division") + ": " + std::to_string(oferta.divisio));
    setText(oferta.sueldoText, GameText("Fichar.Sueldo") + ": " + std::to_string(oferta.cobra));
    ShowKitIcon(oferta.icono.get(), oferta.equipacion);
  }
  abierto_ = true;
  gm->AnalyticsPedirTraspaso();
}

// Searches the country's three divisions for the club. A match in the fifth row (i = 4) gives slot
// 5. A key that matches no row leaves the offer as it was; one never filled keeps slot 0, which
// Firmar turns down.
void PanelFichajes::fillOffer(Pais pais, int key) {
  GameManager& gm = *GameManager::Instance();
  Oferta& oferta = ofertas[pais];
  for (int i = 0; i < LeagueTable::kRows; ++i)
    for (int division = 1; division <= 3; ++division) {
      const TeamsInfo& row = (*gm.Liga(LeagueName(pais), division))[i];
      if (row.key != key) continue;
      oferta.divisio = row.division;
      oferta.nombre = row.name;
      oferta.equipacion = row.equipLocal;
      oferta.tempI = i + 1;
    }
}

void PanelFichajes::DineroCobrara(int divisio) {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  const std::optional<RangoSueldo> rango = RangoSueldoOferta(divisio, gm->equipoEspanol);
  if (!rango) return;
  // The upper bound is passed one higher so that maximo itself can be drawn. Without a range the
  // salaries stay as they were.
  for (Pais pais : kOrdenSueldos)
    ofertas[pais].cobra = engine::world().random().range(rango->minimo, rango->maximo + 1);
}

void PanelFichajes::Firmar(Pais pais) {
  if (!abierto_) return;
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  GamePersistentData& record = gm->GamePersistentData();
  const Oferta& oferta = ofertas[pais];
  LeagueTable* destino = gm->Liga(LeagueName(pais), oferta.divisio);
  const int slot = record.Team();
  // Checked before abierto_ is cleared, so a refused signing changes nothing and leaves the offers
  // open.
  if (!destino || oferta.tempI < 1 || slot < 1 || slot > LeagueTable::kRows) {
    engine::log::warning("PanelFichajes: no club to sign for (" + std::string(LeagueName(pais)) + ", division " +
                         std::to_string(oferta.divisio) + ", slot " + std::to_string(oferta.tempI) + ")");
    return;
  }
  abierto_ = false;
  const TeamsInfo& actual = gm->ligaJugador[slot - 1];
  // A copy, because `actual` refers into ligaJugador, which may be overwritten below while the
  // analytics call at the end still needs the old club's name.
  const std::string dejado = actual.name;
  PlayButtonClick();
  // In the same division of the same country the table in play already holds the season's results,
  // so only the slot moves.
  if (actual.division == oferta.divisio && actual.leagueName == LeagueName(pais)) {
    record.Team(oferta.tempI);
  } else {
    gm->ligaJugador = *destino;
    // Set before SimularLiga, which reads this slot's row to see how many matches the new league
    // has played.
    record.Team(oferta.tempI);
    SimularLiga();
  }
  if (MainMenuManager* hub = MainMenuManager::Find()) hub->UpdateValues();
  record.GainedCoins(oferta.cobra);
  // Replaces whatever the request's charge had left of both affinities.
  record.Aficion(30);
  record.Entrenador(30);
  record.Traspasado(true);
  if (main) {
    if (main->botonPlay) main->botonPlay->setActive(true);
    main->MostrarBotones();
  }
  if (popup) popup->Show(3);
  if (main && main->panelBloqueBotones) main->panelBloqueBotones->setActive(false);
  gm->AnalyticsTraspasoSi(dejado, oferta.nombre);
  gameObject().setActive(false);
}

void PanelFichajes::SimularLiga() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  const int slot = gm->GamePersistentData().Team();
  if (slot < 1 || slot > LeagueTable::kRows) return;
  LeagueTable& liga = gm->ligaJugador;
  ::Partidos& partidos = gm->Partidos();
  ::DataTemporalPartidos& marcadores = gm->DataTemporalPartidos();
  // Starts after the matches the player's new club has already played and stops before the
  // career's matchday: with 3 played and the career at matchday 8, matchdays 4 to 7 are played.
  // Nothing runs if the club is already level.
  for (int j = liga[slot - 1].PartidosTotales() + 1;
       j < gm->GamePersistentData().Jornada() && j <= Partidos::kMatchdays; ++j)
    for (int m = 1; m <= Partidos::kMatchesPerMatchday; ++m) {
      // Leaves the two clubs' slots in local and visitante. They count from 1, hence the -1 when
      // the rows are picked below.
      partidos.Match(j, m);
      marcadores.SimulateMatch(partidos.local, partidos.visitante, m);
      const Marcador marcador = MarcadorDe(marcadores, m);
      EnterResult(liga[partidos.local - 1], liga[partidos.visitante - 1], marcador.local, marcador.visitante);
    }
}

// Leaves without signing: Traspasado stays unset, so the request can be made again, and the play
// button hidden by PanelEquipo returns.
void PanelFichajes::Atras() {
  PlayButtonClick();
  abierto_ = false;
  if (main) {
    if (main->botonPlay) main->botonPlay->setActive(true);
    if (main->panelBloqueBotones) main->panelBloqueBotones->setActive(false);
    main->MostrarBotones();
  }
  if (GameManager* gm = GameManager::Instance()) gm->AnalyticsTraspasoCancelado();
  gameObject().setActive(false);
}
