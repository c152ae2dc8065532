/*
 * Prints the story of the last match or of a caught bribe, then decides where the continue button
 * leads. Show works from the match slots, score and rating held by the game manager, so these must
 * still be those of the match just played. Continuar first checks whether the champion's extra
 * edition is due and, if so, reprints the same sheet and waits for another press. The record's
 * ExtraExtra flag marks that edition as printed, so later presses go on to the menu or, after the
 * last matchday, to the season's end.
 */
#include "season/panel_periodico.h"

#include <string>

#include "career/hub_receivers.h"
#include "core/reward_receivers.h"
#include "core/game_manager.h"
#include "core/game_text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "season/fin_liga.h"
#include "season/league_rows.h"
#include "season/newspaper_page.h"

namespace {

constexpr int kLastMatchday = 30;

void print(const engine::Ref<engine::Text>& text, const TextoPeriodico& content) {
  if (text) text->setText(Imprimir(content));
}

}  // namespace

void PanelPeriodico::Show(bool maletin) {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  gameObject().setActive(true);
  const ::GamePersistentData& record = manager->GamePersistentData();
  // Any club other than the home one is taken to be the away club, so the stored slots must belong
  // to the player's own match.
  const bool atHome = record.Team() == manager->localTemp;
  const TeamsInfo* home = RowAtSlot(manager->ligaJugador, manager->localTemp);
  const TeamsInfo* away = RowAtSlot(manager->ligaJugador, manager->visitanteTemp);
  // The panel is already switched on here; without a known match it keeps its earlier texts.
  if (!home || !away) return;
  const TeamsInfo& club = atHome ? *home : *away;
  const TeamsInfo& rival = atHome ? *away : *home;
  // For a first-division club the league name is used as a text key and looked up; in the other
  // divisions the club's name takes its place.
  const NombresDelPartido names{club.name,  rival.name, record.Nombre(),
                                home->name, away->name, club.division == 1 ? GameText(club.leagueName) : club.name};
  PaginaPeriodico page;
  if (maletin) {
    page = PaginaDelMaletin(names);
  } else {
    // The score is stored as home and away, so it is turned to the player's side: a 1-2 played
    // away gives scored 2, conceded 1, a win.
    const int scored = atHome ? manager->gollocal : manager->golvisit;
    const int conceded = atHome ? manager->golvisit : manager->gollocal;
    const Resultado result = scored > conceded   ? Resultado::Gana
                             : scored < conceded ? Resultado::Pierde
                                                 : Resultado::Empata;
    page = PaginaDelPartido(result, BandaDeValoracion(manager->tempValoracion), manager->tempParticipaciones, names);
  }
  print(titular, page.titular);
  print(descripcion, page.descripcion);
}

void PanelPeriodico::AnimationShow() { startRoutine(AnimacionPanel()); }

engine::Routine PanelPeriodico::AnimacionPanel() {
  float t = 0;
  float p = animPos.evaluate(t);
  engine::Transform* sheet = diario ? &diario->transform() : nullptr;
  // Place, scale and turn are read at the same time `t`, but the place alone decides when the
  // sheet has arrived. Without a sheet the routine ends at once.
  while (p > 0 && sheet) {
    t += engine::world().time().deltaTime * posSpeed;
    p = animPos.evaluate(t);
    const float s = animScale.evaluate(t);
    sheet->setLocalPosition({p, 0, 0});
    sheet->setLocalScale({s, s, s});
    sheet->setLocalEulerAngles({0, 0, animRot.evaluate(t)});
    // A curve that never comes down to 0 rests at its last key.
    if (t > animPos.endTime()) break;
    co_await engine::nextFrame();
  }
}

// Relies on the league having been ranked, since it looks for places 1 and 2 in `clasificacion`.
// It stores array indexes from 0, not slots; a place that is not found leaves the earlier index.
void PanelPeriodico::BuscarPrimeroYSegundo() {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  for (int i = 0; i < LeagueTable::kRows; ++i) {
    if (manager->ligaJugador[i].clasificacion == 1) primero = i;
    if (manager->ligaJugador[i].clasificacion == 2) segundo = i;
  }
}

void PanelPeriodico::Continuar() {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  ::GamePersistentData& record = manager->GamePersistentData();
  // The record already points to the next matchday here, so 31 means that the 30th has been
  // played.
  const int jornada = record.Jornada();
  if (!record.ExtraExtra()) {
    BuscarPrimeroYSegundo();
    const int leader = manager->ligaJugador[primero].puntos;
    const int second = manager->ligaJugador[segundo].puntos;
    if (EdicionDelCampeon(leader, second, jornada)) {
      extraEdition(jornada);
      return;
    }
    // Going to the menu without testing for the season's end is right here: past matchday 30 the
    // extra edition is always due, so this point is reached only while matchdays remain.
    gameObject().setActive(false);
    backToTheMenu();
    return;
  }
  gameObject().setActive(false);
  if (jornada > kLastMatchday) {
    // The top bar comes back with the season's choice: the salary counts up there.
    if (panelFinLiga) {
      panelFinLiga->sueldoPorCobrar = true;
      panelFinLiga->Show();
    }
  } else {
    backToTheMenu();
  }
}

void PanelPeriodico::extraEdition(int jornada) {
  GameManager& manager = *GameManager::Instance();
  const TeamsInfo& champion = manager.ligaJugador[primero];
  // The page names the matchday that settled the title, one before the next to play: with
  // `jornada` at 28 it prints 27.
  const PaginaPeriodico page = PaginaDelCampeon(champion.name, champion.division, champion.leagueName, jornada - 1);
  print(titular, page.titular);
  print(descripcion, page.descripcion);
  AnimationShow();
  // Without this flag the next press would print the edition again instead of moving on.
  manager.GamePersistentData().ExtraExtra(true);
}

void PanelPeriodico::backToTheMenu() {
  CareerHub* hub = CareerHub::Find();
  GameManager* manager = GameManager::Instance();
  if (!hub || !manager) return;
  hub->MostrarBotones();
  // The top bar plays its pay animation on this road; at the season's end that is left to the
  // panel opened there.
  if (auto* topBar = hub->Panel<CoinRewardReceiver>(HubPanel::kTopBar)) topBar->HacerAnimacionCobrar();
  if (engine::GameObject* play = hub->PlayButton()) play->setActive(true);
  const ::GamePersistentData& record = manager->GamePersistentData();
  if (record.Tutorial() && !record.TutorialTienda()) hub->ShowTutorialTienda();
}
