/*
 * Does the menu's share of the career bookkeeping at three moments of the scene's life. Creation
 * clears the training flags of a career already started; the first frame fills in a missing
 * career, picks the coming clubs if none are set, saves and starts the music; quitting reports the
 * exit. All three work on the GameManager and do nothing without it.
 */
#include "scenes/stand_ins/main_menu_stand_in.h"

#include "core/audio_manager.h"
#include "core/game_manager.h"
#include "assets/sounds/game_sounds.h"

namespace scenes {

void MainMenuStandIn::onCreate() {
  GameManager* manager = GameManager::Instance();
  if (!manager || !manager->GamePersistentData().Iniciado()) return;
  manager->entrPotencia = manager->entrPrecision = manager->entrResistencia = false;
}

void MainMenuStandIn::onFirstFrame() {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  manager->AnalyticsMainMenu();
  ::GamePersistentData& record = manager->GamePersistentData();
  if (!record.Iniciado()) {
    record.Edad(18);
    record.Stamina(15);
    record.Coins(0);
    record.potencia = record.precision = record.resistencia = 30;
    record.Entrenador(30);
    record.Aficion(30);
    record.Jornada(1);
    // Marks the record as started, so later visits skip this block and keep the player's progress.
    record.Iniciado(true);
    record.ExtraExtra(false);
    record.NotificationReward(false);
  }
  // The two clubs of the coming match, as the fixtures panel will fill them.
  if (manager->localTemp == 0) {
    manager->localTemp = 1;
    manager->visitanteTemp = 2;
  }
  manager->SaveData();
  if (AudioManager* audio = AudioManager::Instance()) {
    audio->PlayMusic(assets::sounds::gameSounds().menuMusic);
    audio->MusicVolume(1);
  }
}

void MainMenuStandIn::onQuit() {
  if (GameManager* manager = GameManager::Instance()) manager->AnalyticsSalirJuego();
}

}  // namespace scenes
