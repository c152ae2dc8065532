/*
 * Runs the career hub: on creation it picks one of three openings (a career not started yet, the
 * return from a match, a plain visit), then fades the card with the player's data out when a menu
 * opens and back in when it closes. Show opens a numbered menu and Atras closes the open ones,
 * both through startFade, which replaces a fade still running. HideBotons and UnHideBotons read
 * the same curve in opposite directions and pass the alpha to writeCard. The manager's record
 * feeds the photo, the card and the fixture line, which UpdateValues refreshes together.
 */
#include "menu/main_menu_manager.h"

#include "career/panel_pop_up.h"
#include "core/audio_manager.h"
#include "core/button_click.h"
#include "core/footballer_dressing.h"
#include "core/game_manager.h"
#include "core/game_text.h"
#include "engine/base/log.h"
#include "engine/services/services.h"
#include "engine/text/text_case.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/null_safe.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "match/jugador_mover.h"
#include "match/panel_entrenar.h"
#include "menu/kit_icon.h"
#include "menu/panel_equipo.h"
#include "menu/panel_inicio_juego.h"
#include "menu/panel_jugador.h"
#include "menu/shine_anim.h"
#include "season/eventos_juego.h"
#include "season/fin_liga.h"
#include "season/panel_clasificacion.h"
#include "season/panel_partidos.h"
#include "season/panel_post_partido.h"
#include "shop/panel_tienda.h"
#include "shop/top_bar.h"

namespace {

// A Jornada of 31 or more means the season has no match left: prepareFixtures then leaves the
// texts alone and Atras opens the season's end.
constexpr int kLastMatchday = 30;
constexpr float kOpenMenuSpeed = 3;
constexpr float kNewCareerSpeed = 100;
constexpr float kMusicCrossFade = 1.5f;
constexpr const char* kGroups[] = {"PanelArriba", "PanelMedio", "PanelAbajo"};

template <class T>
bool showing(const engine::Ref<T>& panel) {
  return panel && panel->isActiveAndEnabled();
}

engine::GameObject* under(engine::GameObject* parent, const char* path) {
  engine::Transform* found = parent ? parent->transform().find(path) : nullptr;
  return found ? &found->gameObject() : nullptr;
}

template <class T>
T* graphicUnder(engine::GameObject* parent, const char* path) {
  engine::GameObject* found = under(parent, path);
  return found ? found->getComponent<T>() : nullptr;
}

void setAlpha(engine::Graphic* graphic, float alpha) {
  if (graphic) graphic->color.a = alpha;
}

void setColour(engine::Graphic* graphic, engine::Color rgb, float alpha) {
  if (graphic) graphic->color = engine::Color{rgb.r, rgb.g, rgb.b, alpha};
}

// Slots count from 1, so slot 1 reads row 0; anything outside 1 to kRows gives an empty text.
std::string upperName(const LeagueTable& league, int slot) {
  if (slot < 1 || slot > LeagueTable::kRows) return "";
  return engine::toUpper(league[slot - 1].Name());
}

}  // namespace

MainMenuManager* MainMenuManager::Find() { return dynamic_cast<MainMenuManager*>(CareerHub::Find()); }

// ---- Building the menu ----------------------------------------------------------------

void MainMenuManager::onCreate() {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  ::GamePersistentData& record = manager->GamePersistentData();
  if (musicaMain) {
    if (AudioManager* audio = AudioManager::Instance()) {
      audio->PlayMusic(musicaMain);
      audio->MusicVolume(1);
    }
  }
  // Before a career is started the card and its groups are hidden and onCreate ends here, so no
  // photo is built and no fixtures are read.
  if (!record.Iniciado()) {
    if (botonPlay) botonPlay->setActive(false);
    if (topBar) topBar->gameObject().setActive(false);
    showGroups(false);
    startFade(HideBotons(kNewCareerSpeed));
    return;
  }
  setActive(panelInicio, false);
  if (!record.Cuerpo().empty()) buildPhoto(true);
  if (manager->aftermatch)
    afterMatch();
  else
    startFade(UnHideBotons());
  manager->entrPotencia = manager->entrPrecision = manager->entrResistencia = false;
  prepareFixtures();
}

// Relies on onCreate having tested the manager, since it is dereferenced here without a test. With
// maletinFail set, the results are entered with Show(true) and the event follows; otherwise
// Show(false) does it alone.
void MainMenuManager::afterMatch() {
  GameManager& manager = *GameManager::Instance();
  if (topBar) topBar->FuncionAfterMatch();
  if (botonPlay) botonPlay->setActive(false);
  EsconderBotones();
  if (manager.maletinFail) {
    // The results go in now, under the penalty notice, so that the save of this visit holds
    // them: quitting before the notice is closed neither loses the match nor lets the
    // matchday be played again for a second salary.
    if (menuPostPratido) menuPostPratido->Show(true);
    // Tells DespuesDeMaletinFail that the results are in, so that it does not enter them a second
    // time.
    resultadosDeMaletinEntrados_ = true;
    manager.aftermatch = false;
    if (panelEventos) panelEventos->PostEventMaletin();
    return;
  }
  if (menuPostPratido) menuPostPratido->Show(false);
  manager.aftermatch = false;
}

void MainMenuManager::onFirstFrame() {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  ::GamePersistentData& record = manager->GamePersistentData();
  manager->AnalyticsMainMenu();
  // A record not started yet receives its opening values here, on the first frame of the menu, and
  // both branches end in the save below.
  if (record.Iniciado()) {
    card();
    if (record.NotificationReward() && panelPopUp) panelPopUp->Show(4);
  } else {
    record.Edad(18);
    record.Stamina(15);
    record.Coins(0);
    record.Potencia(30);
    record.Precision(30);
    record.Resistencia(30);
    record.Entrenador(30);
    record.Aficion(30);
    record.Jornada(1);
    record.ExtraExtra(false);
    record.NotificationReward(false);
  }
  manager->SaveData();
}

void MainMenuManager::onFrame() {
  // Without the developer flag the keys below do nothing: 3 jumps to the last matchday and 9 adds
  // 100000 coins.
  if (!engine::services().settings().flag(engine::setting::kDeveloper)) return;
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  ::GamePersistentData& record = manager->GamePersistentData();
  const engine::Input& input = engine::world().input();
  if (input.keyDown(engine::Key::Num3)) record.Jornada(kLastMatchday);
  if (input.keyDown(engine::Key::Num9)) record.Coins(record.Coins() + 100000);
}

void MainMenuManager::onQuit() {
  if (GameManager* manager = GameManager::Instance()) manager->AnalyticsSalirJuego();
}

// The team slot counts from 1, so team 4 is row 3. Null means no manager or no club in range, and
// the callers here carry on without a club. The pointer leads into the manager's table, not to a
// copy.
const TeamsInfo* MainMenuManager::clubRow() const {
  GameManager* manager = GameManager::Instance();
  if (!manager) return nullptr;
  const int slot = manager->GamePersistentData().Team();
  if (slot < 1 || slot > LeagueTable::kRows) return nullptr;
  return &manager->ligaJugador[slot - 1];
}

// With creation true the spot is taken as empty and the hair index is checked first; with false
// the earlier copy is removed before the new one is dressed.
void MainMenuManager::buildPhoto(bool creation) {
  GameManager* manager = GameManager::Instance();
  if (!manager || !posJugadorFoto) return;
  ::GamePersistentData& record = manager->GamePersistentData();
  engine::Transform& spot = posJugadorFoto->transform();
  if (creation) {
    if (!GameManager::LoadPelo(record.PeloIndex())) record.PeloIndex(1);
  } else {
    const std::string copyName = cuerpoModelo + "(Clone)";
    // Counting down keeps the remaining indices valid: destroying child 2 of 4 shifts child 3
    // down, which has already been visited. Other children of the spot stay, as they do not carry
    // the clone's name.
    for (int i = spot.childCount() - 1; i >= 0; --i)
      if (engine::GameObject& child = spot.child(i)->gameObject(); child.name() == copyName)
        engine::world().destroyNow(child);
  }
  const TeamsInfo* club = clubRow();
  footballer::Dressed dressed =
      footballer::DressFootballer(cuerpoModelo, spot, record, manager->equipaciones, club ? club->EquipLocal() : "");
  // The photo stands still: a body that carries the match's movement has it switched off.
  if (creation && dressed.body)
    if (auto* mover = dressed.body->getComponent<JugadorMover>()) mover->setEnabled(false);
}

void MainMenuManager::card() {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  const ::GamePersistentData& record = manager->GamePersistentData();
  const TeamsInfo* club = clubRow();
  if (nombre) nombre->setText(record.Nombre().empty() ? "Default" : engine::toUpper(record.Nombre()));
  if (infoJugador)
    infoJugador->setText(GameTextUpper("Menu.Player.Equipo") + "\n" + (club ? engine::toUpper(club->Name()) : ""));
  if (edad) edad->setText(GameTextUpper("Menu.Player.Edad") + std::to_string(record.Edad()));
  if (!club) return;
  ShowKitIcon(equipacion1.get(), club->EquipLocal());
  ShowKitIcon(equipacion2.get(), club->EquipVisitante());
}

void MainMenuManager::prepareFixtures() {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  const int jornada = manager->GamePersistentData().Jornada();
  // Past the last matchday there is no match to name (the fixtures would leave the slots
  // of no match, and the line would read the row before the first).
  if (jornada < 1 || jornada > kLastMatchday) return;
  // SetTeams comes before the line is written, which reads localTemp and visitanteTemp from the
  // manager.
  if (menuPartidos) menuPartidos->SetTeams(jornada);
  if (!menuLiga) return;
  if (menuLiga->nextMatch)
    menuLiga->nextMatch->setText(upperName(manager->ligaJugador, manager->localTemp) + " - " +
                                 upperName(manager->ligaJugador, manager->visitanteTemp));
  menuLiga->nextMatchKits();  // the line's kits with it: the standings after a match show them
}

void MainMenuManager::showGroups(bool on) {
  for (const char* group : kGroups)
    if (engine::GameObject* found = under(&gameObject(), group)) found->setActive(on);
}

// ---- Refreshing ----------------------------------------------------------------------

void MainMenuManager::UpdateValues() {
  buildPhoto(false);
  card();
  MostrarBotones();
  if (topBar) topBar->gameObject().setActive(true);
  if (botonPlay) botonPlay->setActive(true);
  if (GameManager* manager = GameManager::Instance()) manager->SaveData();
  prepareFixtures();
}

void MainMenuManager::UpdateOnlyFoto() { buildPhoto(false); }

void MainMenuManager::DespuesDeMaletinFail() {
  // The flag is good for one call: if afterMatch has entered the results, this skips them and
  // clears it; otherwise they go in now.
  if (!resultadosDeMaletinEntrados_ && menuPostPratido) menuPostPratido->Show(true);
  resultadosDeMaletinEntrados_ = false;
  if (GameManager* manager = GameManager::Instance()) manager->aftermatch = false;
}

// ---- Menus ---------------------------------------------------------------------------

void MainMenuManager::Show(int menu) {
  PlayButtonClick();
  // The card fades out at three times the curve's own pace while the chosen panel opens; the block
  // panel stays on until Atras closes the menus.
  OcultarBotones(kOpenMenuSpeed);
  if (panelBloqueBotones) panelBloqueBotones->setActive(true);
  switch (menu) {
    case 1:
      if (menuJugador) menuJugador->Show();
      break;
    case 2:
      if (menuEntrenar) menuEntrenar->Show();
      break;
    case 3:
      if (menuEquipo) menuEquipo->Show();
      break;
    case 4:
      if (menuTienda) {
        menuTienda->ResetPos();
        menuTienda->ShowDesdeMainMenu();
      }
      break;
    case 5:
      if (menuLiga) menuLiga->Show();
      break;
    default: engine::log::warning("MainMenuManager: no menu " + std::to_string(menu)); break;
  }
}

// Goes back one level: from a shop page to the shop, and from a menu to the card. With none of the
// seven panels open it returns early, before the season check at the end.
void MainMenuManager::Atras() {
  PlayButtonClick();
  const bool anyOpen = activeInHierarchy(menuJugador) || activeInHierarchy(menuEntrenar) ||
                       activeInHierarchy(menuEquipo) || activeInHierarchy(menuTienda) || activeInHierarchy(menuLiga) ||
                       activeInHierarchy(menuPartidos) || activeInHierarchy(menuPostPratido);
  if (!anyOpen) return;
  const bool subPageOpen =
      menuTienda && (activeInHierarchy(menuTienda->panelEquipamiento) || activeInHierarchy(menuTienda->panelBebidas) ||
                     activeInHierarchy(menuTienda->panelLujo));
  if (subPageOpen) {
    menuTienda->AnimarAtrasTienda();
  } else {
    // The music test has to precede the setActive calls, because showing is false for a panel
    // already switched off.
    if (musicaMain && (showing(menuPartidos) || showing(menuTienda)))
      if (AudioManager* audio = AudioManager::Instance()) audio->PlayMusic(musicaMain, kMusicCrossFade);
    if (panelBloqueBotones) panelBloqueBotones->setActive(false);
    startFade(UnHideBotons());
    setActive(menuLiga, false);
    setActive(menuEntrenar, false);
    setActive(menuEquipo, false);
    if (menuJugador) menuJugador->Hide();
    setActive(menuTienda, false);
    setActive(menuPartidos, false);
    if (menuPartidos) menuPartidos->panelShowed = false;
    setActive(menuPostPratido, false);
    if (botonPlay) botonPlay->setActive(true);
  }
  GameManager* manager = GameManager::Instance();
  // Runs after both branches: at Jornada 31, going back brings up the standings and the
  // end-of-season panel instead of the bare card.
  if (manager && manager->GamePersistentData().Jornada() > kLastMatchday) {
    if (menuLiga) menuLiga->Show();
    if (panelfin) panelfin->Show();
  }
}

// Closes the same panels as Atras, but without the click, the music, the fade or the play button.
// The shop's movement is undone before its panel is switched off.
void MainMenuManager::AtrasCuandoPlay() {
  setActive(menuLiga, false);
  setActive(menuEntrenar, false);
  setActive(menuEquipo, false);
  if (menuJugador) menuJugador->Hide();
  if (menuTienda) menuTienda->DeshacerMovimientoTienda();
  setActive(menuTienda, false);
  setActive(menuPartidos, false);
  if (menuPartidos) menuPartidos->panelShowed = false;
  setActive(menuPostPratido, false);
}

// ---- Fading the card -----------------------------------------------------------------

void MainMenuManager::OcultarBotones(float animSpeed) { startFade(HideBotons(animSpeed)); }

void MainMenuManager::MostrarBotones() {
  // onCreate switches the groups off for a career not yet started, so they are turned on before
  // the fade makes them visible.
  showGroups(true);
  startFade(UnHideBotons());
}

// Writes the alpha once and stops no fade, so a fade still running would overwrite it.
void MainMenuManager::EsconderBotones() { writeCard(0, 0); }

void MainMenuManager::startFade(engine::Routine fade) {
  // The latest fade decides: one asked for while the other still runs (a quick Back after
  // opening a menu) replaces it instead of fighting over the card every frame.
  if (!fade_.finished()) stopRoutine(fade_);
  fade_ = startRoutine(std::move(fade));
}

// Reads the curve forwards from 0 and stops once the alpha reaches 0 or the last key is passed.
// The shines go off after the loop, so a fade that startFade replaces midway leaves them on.
engine::Routine MainMenuManager::HideBotons(float animSpeed) {
  float t = 0;
  float a = butonsAlpha.evaluate(t);
  // A curve that never falls to 0 ends with its last key rather than running for ever.
  while (a > 0 && t <= butonsAlpha.endTime()) {
    t += engine::world().time().deltaTime * animSpeed;
    a = butonsAlpha.evaluate(t);
    writeCard(a, 0);
    co_await engine::nextFrame();
  }
  for (const engine::Ref<ShineAnim>& shine : shinesMainMenu)
    if (shine) shine->HideShine();
}

engine::Routine MainMenuManager::UnHideBotons() {
  for (const engine::Ref<ShineAnim>& shine : shinesMainMenu)
    if (shine) shine->ShowShine();
  // The way back reads the same curve from 1 down to its first key, which bounds the loop if the
  // alpha never reaches 1.
  float t = 1;
  float a = butonsAlpha.evaluate(t);
  const float start = butonsAlpha.length() ? butonsAlpha.keys().front().time : 0.0f;
  while (a < 1 && t >= start) {
    t -= engine::world().time().deltaTime * animationSpeed;
    a = butonsAlpha.evaluate(t);
    writeCard(a, a);
    co_await engine::nextFrame();
  }
}

// nameAlpha is separate because the name panel does not follow the hide fade: HideBotons passes 0,
// so the name is gone at the first step, while UnHideBotons passes a and brings it in with the
// rest.
void MainMenuManager::writeCard(float a, float nameAlpha) {
  engine::GameObject* card = boton1.get();
  engine::GameObject* top = under(card, "PanelArriba");
  engine::Image* ball = graphicUnder<engine::Image>(card, "ImagenBalon");
  engine::Image* bar = graphicUnder<engine::Image>(card, "ImagenBarraVerde");
  // The ball and the bar serve as colour sources for the graphics below, with white where one is
  // missing. setColour takes red, green and blue from them and the alpha from a.
  const engine::Color b = ball ? ball->color : engine::Color::white();
  const engine::Color g = bar ? bar->color : engine::Color::white();

  if (card) setAlpha(card->getComponent<engine::Image>(), a);
  if (top) setAlpha(top->getComponent<engine::Image>(), a);
  setAlpha(ball, a);
  setAlpha(bar, a);
  setColour(graphicUnder<engine::Image>(card, "SegundaEquipacion"), b, a);
  setColour(graphicUnder<engine::Image>(card, "PrimeraEquipacion"), b, a);
  setColour(graphicUnder<engine::Image>(top, "IconoPersona"), b, a);
  setColour(graphicUnder<engine::RawImage>(&gameObject(), "PanelArriba/Foto"), b, a);
  setColour(infoJugador.get(), b, a);
  setColour(nombre.get(), b, a);
  setColour(edad.get(), b, a);
  for (engine::GameObject* button : {boton2.get(), boton3.get(), boton4.get(), boton5.get()}) {
    if (!button) continue;
    setColour(button->getComponent<engine::Image>(), b, a);
    setColour(graphicUnder<engine::Image>(button, "Image"), b, a);
    setColour(graphicUnder<engine::Text>(button, "Text"), b, a);
    setColour(graphicUnder<engine::Image>(button, "Image (1)"), g, a);
  }
  if (engine::GameObject* name = under(top, "PanelNombre"))
    if (auto* group = name->getComponent<engine::CanvasGroup>()) group->alpha = nameAlpha;
}
