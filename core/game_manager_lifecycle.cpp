// The game manager's steps: creation, first frame, every frame, pause and resume, quit;
// scene switching and the career reset.
#include "core/game_manager.h"
#include "core/localization.h"
#include "core/pantalla_de_carga.h"
#include "core/recharge_period.h"
#include "core/teams_db.h"
#include "engine/base/log.h"
#include "engine/services/services.h"
#include "engine/services/system_language.h"
#include "engine/scene/world.h"

namespace {

// Hours, minutes, seconds. It equals the reminder's delay of 43200 seconds, so a player who
// returns when the reminder appears has been away long enough. Change the two together.
constexpr engine::TimeSpan kWelcomeBackAbsence = engine::TimeSpan::fromParts(12, 0, 0);
// These numbers go straight to scenes().load, so they must follow the order of the game's scene
// list.
constexpr int kResetScene = 1;
constexpr int kReturnLoadingScene = 3;
constexpr int kMatchScene = 4;
constexpr int kTrainingScene = 5;

// Wall-clock time, which can be compared with a leaving time saved in an earlier run; the steady
// clock serves only the play time.
engine::DateTime now() { return engine::services().clock().now(); }

bool isGameLanguage(const std::string& language) {
  return language == "Spanish" || language == "English" || language == "German";
}

// The loading panel of the main menu, which loads the scene after its wait. Without it
// (outside the main menu) the scene is loaded at once rather than not at all.
void showLoadingScreen(GameManager& manager, int escena) {
  // An object of that name without the component is treated like a missing one, and both end in
  // the direct load below.
  engine::GameObject* object = engine::GameObject::find(PantallaDeCarga::kObjectName);
  if (PantallaDeCarga* screen = object ? object->getComponent<PantallaDeCarga>() : nullptr) {
    screen->Show(escena);
    return;
  }
  engine::log::error(std::string("GameManager: no loading screen \"") + PantallaDeCarga::kObjectName +
                     "\" in this scene; loading scene " + std::to_string(escena) + " at once");
  manager.CargarEscena(escena);
}

}  // namespace

// The order matters: the record and the leagues are loaded before the player's league is rejoined,
// and the language is settled before SaveData, which writes it. LeaveTime must also have been
// loaded before the absence is worked out.
void GameManager::onCreate() {
  LoadData();
  LoadLigas();
  RejoinPlayerLeague();
  engine::Resources& resources = engine::world().resources();
  TeamsDB::Initialize(resources);
  Localization::Initialize(resources);
  inicioSesion = now();
  playStart_ = engine::services().clock().steadyTime();
  GameLanguage(engine::systemLanguage(engine::services().settings()));
  // An unsupported device language is set first and then replaced through the same setter:
  // "French" becomes "English", and handlers already registered would hear of both.
  if (!isGameLanguage(gameLanguage)) GameLanguage("English");

  ::GamePersistentData& record = gamePersistentData;
  // The flag is decided afresh at each creation, so a short absence also clears an old one. Left
  // at 20:00 and back at 08:00 is exactly 12 hours and counts; back at 07:59 does not.
  if (record.Iniciado()) {
    // A leaving time in the future (the clock set back) is no absence.
    record.NotificationReward(now() - record.LeaveTime() >= kWelcomeBackAbsence);
    SaveData();
  }
}

// The period depends on the luxury items owned, so the half hour the field starts with is replaced
// once the lists are loaded. Pending notices are dropped because the player is back.
void GameManager::onFirstFrame() {
  recargaTime = rechargePeriod(lujoComprados);
  engine::services().notifications().cancelAll();
}

void GameManager::onFrame() {
  // Developer keys; a phone has no keyboard, and players never get the setting.
  if (!engine::services().settings().flag(engine::setting::kDeveloper)) return;
  const engine::Input& input = engine::world().input();
  if (input.key(engine::Key::T)) gamePersistentData.Tutorial(false);
  if (input.key(engine::Key::A)) {
    gamePersistentData.AffinityCoach(false);
    gamePersistentData.AffinityFans(false);
  }
}

// The argument is ignored, so pausing and resuming do the same work. LeaveTime is set before
// SaveData so that the saved record holds it, and the notices are then counted from this moment.
void GameManager::onPause(bool) {
  gamePersistentData.LeaveTime(now());
  SaveData();
  ReplaceNotifications();
}

void GameManager::onQuit() {
  gamePersistentData.LeaveTime(now());
  ReplaceNotifications();
}

// ---- scenes -------------------------------------------------------------------------------

void GameManager::CargarPartido() {
  ::GamePersistentData& record = gamePersistentData;
  record.AffinityCoach(false);
  record.AffinityFans(false);
  // The bench flag is only ever set here: below 25 the player is benched, and from 25 up the
  // earlier value stays. The captaincy is decided anew for each match, so falling from 95 to 94
  // loses it.
  if (record.Entrenador() < 25) record.Suplente(true);
  record.Capitan(record.Entrenador() >= 95);
  showLoadingScreen(*this, kMatchScene);
}

void GameManager::CargarEntreno() { showLoadingScreen(*this, kTrainingScene); }

// Loads at once without the loading panel, which is why showLoadingScreen can fall back on it.
void GameManager::CargarEscena(int escena) { engine::world().scenes().load(escena); }

void GameManager::CargarMainMenu() { engine::world().scenes().load(kReturnLoadingScene); }

// This object outlives the scene change and loads its data only on creation, so clearing the store
// is not enough: the values in memory are reset as well. The second delete removes whatever the
// steps in between may have written, and the scene is loaded last.
void GameManager::ResetAplication() {
  DeleteData();
  gamePersistentData.Iniciado(false);
  ResetearDatosLigas();
  ResetearEstadisticas();
  ResetearObjetos();
  DeleteData();
  engine::world().scenes().load(kResetScene);
}

// Clears the match totals and the transfer, tutorial and gift flags only. With RegaloTienda false,
// the shop tutorial's gift counts as not yet given.
void GameManager::ResetearEstadisticas() {
  ::GamePersistentData& record = gamePersistentData;
  record.TotalAsistencias(0);
  record.TotalGanados(0);
  record.TotalGoals(0);
  record.TotalPartidos(0);
  record.TotalPases(0);
  record.Traspasado(false);
  record.Tutorial(false);
  record.TutorialTienda(false);
  record.RegaloTienda(false);
}

void GameManager::ResetearObjetos() {
  ::GamePersistentData& record = gamePersistentData;
  record.PocionEnergia(false);
  record.PocionPotencia(false);
  record.PocionPrecision(false);
  record.PocionResistencia(false);
  // This is the amount the doubled-salary reward multiplies, so earnings of the old career must
  // not remain in it.
  record.GainedCoins(0);
  ResetPelos();
  ResetAccesorios();
  ResetLujo();
  ResetBotas();
}

namespace {
// The entries stay in the list with their order and other data; only the owned and equipped marks
// are cleared.
void clearOwned(std::vector<EquipInfo>& items) {
  for (EquipInfo& item : items) item.comprado = item.equipado = false;
}
}  // namespace

void GameManager::ResetPelos() { clearOwned(pelosComprados); }
void GameManager::ResetAccesorios() { clearOwned(accesoriosComprados); }
void GameManager::ResetLujo() { clearOwned(lujoComprados); }
void GameManager::ResetBotas() { clearOwned(botasCompradas); }
