#include "season/panel_partidos.h"

#include <string>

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
#include "menu/main_menu_manager.h"
#include "menu/panel_equipo.h"
#include "menu/panel_jugador.h"
#include "menu/panel_no_energia.h"
#include "season/event_decision.h"
#include "season/eventos_juego.h"
#include "season/fin_liga.h"
#include "season/kit_clash.h"
#include "season/league_rows.h"
#include "season/panel_clasificacion.h"
#include "season/panel_pre_partido.h"
#include "shop/panel_tienda.h"

namespace {

constexpr int kLastMatchday = 30;
constexpr float kMenuFadeSpeed = 1;
constexpr float kMusicCrossFade = 1.5f;

template <class T>
bool shown(const engine::Ref<T>& panel) {
  return panel && panel->gameObject().activeInHierarchy();
}

}  // namespace

void PanelPartidos::Show() {
  MainMenuManager* hub = MainMenuManager::Find();
  GameManager* manager = GameManager::Instance();
  if (!hub || !manager) return;
  if (shown(hub->menuEntrenar) || shown(hub->menuEquipo) || shown(hub->menuJugador) || shown(hub->menuLiga) ||
      shown(hub->menuTienda))
    hub->AtrasCuandoPlay();
  PlayButtonClick();
  if (manager->GamePersistentData().Jornada() > kLastMatchday) {
    if (hub->menuLiga) hub->menuLiga->Show();
    if (hub->panelfin) hub->panelfin->Show();
    return;
  }
  if (!panelShowed)
    firstPress();
  else
    secondPress();
}

void PanelPartidos::firstPress() {
  MainMenuManager& hub = *MainMenuManager::Find();
  gameObject().setActive(true);
  AnimationShow();
  hub.OcultarBotones(kMenuFadeSpeed);
  if (hub.menuJugador) hub.menuJugador->Hide();
  if (hub.musicaPrePartido)
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMusic(hub.musicaPrePartido, kMusicCrossFade);
  SetTeams(GameManager::Instance()->GamePersistentData().Jornada());
  panelShowed = true;
}

void PanelPartidos::secondPress() {
  MainMenuManager& hub = *MainMenuManager::Find();
  GameManager& manager = *GameManager::Instance();
  ::GamePersistentData& record = manager.GamePersistentData();
  if (record.Stamina() <= 0) {
    // The fixtures stay up: once energy is back, one press goes on from here.
    if (panelNoEnergia) panelNoEnergia->Show();
    return;
  }
  manager.RestarEnergia(1);
  panelShowed = false;
  const int sinceLast = record.JornadasSinEventos();
  // A new matchday: the trainings of the day start again.
  manager.limiteEntreno = 0;
  if (EventComes(record, engine::world().random())) {
    record.JornadasSinEventos(0);
    if (hub.panelEventos) hub.panelEventos->Show();
    stopAllRoutines();
  } else {
    record.JornadasSinEventos(sinceLast + 1);
    if (previo) previo->Show();
    if (panelBloqueo && panelBloqueo->activeSelf()) panelBloqueo->setActive(false);
  }
  if (hub.botonPlay) hub.botonPlay->setActive(false);
  gameObject().setActive(false);
}

void PanelPartidos::SetTeams(int jornada) {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  const int team = manager->GamePersistentData().Team();
  if (jornadaText)
    jornadaText->setText(GameTextUpper("Partidos.Jornada") + " " +
                         std::to_string(manager->GamePersistentData().Jornada()));
  if (jornada < 1 || jornada > Partidos::kMatchdays) {
    engine::log::warning("PanelPartidos: no fixtures for matchday " + std::to_string(jornada));
    return;
  }
  ::Partidos& fixtures = manager->Partidos();
  for (int m = 1; m <= Partidos::kMatchesPerMatchday; ++m) {
    fixtures.Match(jornada, m);
    const TeamsInfo* home = RowAtSlot(manager->ligaJugador, fixtures.local);
    const TeamsInfo* away = RowAtSlot(manager->ligaJugador, fixtures.visitante);
    if (!home || !away) continue;
    const MatchRow& row = partidos[m - 1];
    if (row.local) row.local->setText(engine::toUpper(home->name));
    if (row.visitante) row.visitante->setText(engine::toUpper(away->name));
    const MatchKits kits = KitsOfMatch(*home, *away);
    ShowKitIcon(row.localEquip.get(), manager->equipaciones, kits.local);
    ShowKitIcon(row.visitanteEquip.get(), manager->equipaciones, kits.visitante);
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
    transform().setLocalPosition({0, c, 0});
    co_await engine::nextFrame();
  }
}
