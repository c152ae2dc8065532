/*
 * Leads from the main menu to a match in two presses of Play, with `panelShowed` remembering which
 * press comes next. The first press slides in the fixtures, and SetTeams stores the slots of the
 * player's match in the game manager, where the standings and the newspaper read them. The second
 * press pays the energy, then opens either a career event or the pre-match screen. Once the last
 * matchday is played, neither press applies and the season's end opens instead.
 */
#include "season/panel_partidos.h"

#include <string>

#include "career/hub_receivers.h"
#include "career/panel_no_energia.h"
#include "core/audio_manager.h"
#include "core/button_click.h"
#include "core/game_manager.h"
#include "core/game_text.h"
#include "engine/base/log.h"
#include "engine/text/text_case.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/panel_entrenar.h"
#include "season/event_decision.h"
#include "season/eventos_juego.h"
#include "season/fin_liga.h"
#include "season/kit_clash.h"
#include "season/league_rows.h"
#include "season/panel_clasificacion.h"
#include "season/panel_pre_partido.h"

namespace {

constexpr int kLastMatchday = 30;
constexpr float kMenuFadeSpeed = 1;
constexpr float kMusicCrossFade = 1.5f;

// A panel that is switched on under a switched-off parent does not count as shown, nor does one
// that has no object.
bool shown(const CareerHub& hub, HubPanel panel) {
  engine::GameObject* object = hub.PanelObject(panel);
  return object && object->activeInHierarchy();
}

}  // namespace

void PanelPartidos::Show() {
  CareerHub* hub = CareerHub::Find();
  GameManager* manager = GameManager::Instance();
  if (!hub || !manager) return;
  if (shown(*hub, HubPanel::kEntrenar) || shown(*hub, HubPanel::kEquipo) || shown(*hub, HubPanel::kJugador) ||
      shown(*hub, HubPanel::kLiga) || shown(*hub, HubPanel::kTienda))
    hub->AtrasCuandoPlay();
  PlayButtonClick();
  // Tested before `panelShowed`, so no energy is spent once matchday 31 is reached. The standings
  // open first because that ranks the league, which leaves the final places up to date when the
  // season's end opens.
  if (manager->GamePersistentData().Jornada() > kLastMatchday) {
    if (auto* liga = hub->Panel<PanelClasificacion>(HubPanel::kLiga)) liga->Show();
    if (auto* fin = hub->Panel<FinLiga>(HubPanel::kFinLiga)) fin->Show();
    return;
  }
  if (!panelShowed)
    firstPress();
  else
    secondPress();
}

// Show has already checked the hub and the manager, so both are used here without a test; the same
// holds for secondPress. A new caller must check them too.
void PanelPartidos::firstPress() {
  CareerHub& hub = *CareerHub::Find();
  gameObject().setActive(true);
  AnimationShow();
  hub.OcultarBotones(kMenuFadeSpeed);
  hub.HideMenuJugador();
  if (engine::AudioClipPtr music = hub.MusicaPrePartido())
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMusic(music, kMusicCrossFade);
  SetTeams(GameManager::Instance()->GamePersistentData().Jornada());
  panelShowed = true;
}

void PanelPartidos::secondPress() {
  CareerHub& hub = *CareerHub::Find();
  GameManager& manager = *GameManager::Instance();
  ::GamePersistentData& record = manager.GamePersistentData();
  if (record.Stamina() <= 0) {
    // The fixtures stay up: once energy is back, one press goes on from here.
    if (panelNoEnergia) panelNoEnergia->Show();
    return;
  }
  // Energy is paid before the draw, so an event costs the same as going straight to the pre-match
  // screen.
  manager.RestarEnergia(1);
  panelShowed = false;
  // Read before EventComes is given the record. The count then goes back to 0 with an event or
  // grows by one without: after 4 quiet matchdays, a fifth stores 5.
  const int sinceLast = record.JornadasSinEventos();
  // A new matchday: the trainings of the day start again.
  manager.limiteEntreno = 0;
  if (EventComes(record, engine::world().random())) {
    record.JornadasSinEventos(0);
    if (auto* eventos = hub.Panel<EventosJuego>(HubPanel::kEventos)) eventos->Show();
    // Ends a slide-in that is still running, since this panel is about to be switched off.
    stopAllRoutines();
  } else {
    record.JornadasSinEventos(sinceLast + 1);
    if (previo) previo->Show();
    if (panelBloqueo && panelBloqueo->activeSelf()) panelBloqueo->setActive(false);
  }
  // Play stays hidden from here on; the newspaper's return to the menu switches it back on.
  if (engine::GameObject* play = hub.PlayButton()) play->setActive(false);
  gameObject().setActive(false);
}

void PanelPartidos::SetTeams(int jornada) {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  const int team = manager->GamePersistentData().Team();
  if (jornadaText)
    jornadaText->setText(GameTextUpper("Partidos.Jornada") + " " +
                         std::to_string(manager->GamePersistentData().Jornada()));
  // The label above is written even when this returns; the rows and the stored match then stay as
  // they were.
  if (jornada < 1 || jornada > Partidos::kMatchdays) {
    engine::log::warning("PanelPartidos: no fixtures for matchday " + std::to_string(jornada));
    return;
  }
  ::Partidos& fixtures = manager->Partidos();
  for (int m = 1; m <= Partidos::kMatchesPerMatchday; ++m) {
    // Match leaves its answer in `fixtures.local` and `fixtures.visitante`, which the next call
    // overwrites, so both are read within the same pass.
    fixtures.Match(jornada, m);
    const TeamsInfo* home = RowAtSlot(manager->ligaJugador, fixtures.local);
    const TeamsInfo* away = RowAtSlot(manager->ligaJugador, fixtures.visitante);
    // Skipping the match leaves its row unchanged, and also the stored slots if it was the
    // player's.
    if (!home || !away) continue;
    const MatchRow& row = partidos[m - 1];
    if (row.local) row.local->setText(engine::toUpper(home->name));
    if (row.visitante) row.visitante->setText(engine::toUpper(away->name));
    const MatchKits kits = KitsOfMatch(*home, *away);
    ShowKitIcon(row.localEquip.get(), manager->equipaciones, kits.local);
    ShowKitIcon(row.visitanteEquip.get(), manager->equipaciones, kits.visitante);
    // Compared by slot, not by name: for a player in slot 5, a fixture of 5 against 12 stores 5 as
    // home and 12 as away.
    if (fixtures.local == team || fixtures.visitante == team) {
      manager->localTemp = fixtures.local;
      manager->visitanteTemp = fixtures.visitante;
    }
  }
}

void PanelPartidos::AnimationShow() { startRoutine(AnimacionPanel()); }

engine::Routine PanelPartidos::AnimacionPanel() {
  float t = 0;
  float c = show.evaluate(t);
  // A curve that never rises to 0 ends with its last key rather than running for ever.
  while (c < 0 && t <= show.endTime()) {
    t += engine::world().time().deltaTime * showSpeed;
    c = show.evaluate(t);
    // The horizontal place is set to 0 as well, so the panel has to be centred in the scene; only
    // its height follows the curve.
    transform().setLocalPosition({0, c, 0});
    co_await engine::nextFrame();
  }
}
