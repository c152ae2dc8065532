// The game manager's persistence: the save format of career_save on the platform's store.
#include "core/audio_manager.h"
#include "core/career_save.h"
#include "core/game_manager.h"
#include "core/save_failure_notice.h"
#include "engine/base/log.h"
#include "engine/services/services.h"

// The mutes live in the audio manager, not in the career data, so they are collected at the moment
// of saving. Without an audio manager the defaults of AudioMutes are written.
void GameManager::SaveData() {
  career_save::AudioMutes mutes;
  if (AudioManager* audio = AudioManager::Instance()) {
    mutes.musicMuted = audio->MusicMuted();
    mutes.effectsMuted = audio->EffectSoundMuted();
  }
  career_save::SaveData(engine::services().store(), *this, mutes, gameLanguage);
  // Has to follow the write directly, since it reads the store's latest result.
  ReportSaveOutcome();
}

// The career values go into this object, while the mutes come back as a result and are passed on
// to the audio manager. The game language is not set here; onCreate takes it from the system.
void GameManager::LoadData() {
  const career_save::AudioMutes mutes =
      career_save::LoadData(engine::services().store(), *this, engine::services().clock().now());
  if (AudioManager* audio = AudioManager::Instance()) {
    audio->MusicMuted(mutes.musicMuted);
    audio->EffectSoundMuted(mutes.effectsMuted);
  }
}

void GameManager::SaveLigas() {
  career_save::SaveLigas(engine::services().store(), *this);
  ReportSaveOutcome();
}

void GameManager::LoadLigas() { career_save::LoadLigas(engine::services().store(), *this); }

void GameManager::DeleteData() { career_save::DeleteData(engine::services().store()); }

void GameManager::ActualizarLigas(std::string_view pais) {
  CareerData::ActualizarLigas(pais, engine::services().store());
  ReportSaveOutcome();
}

// Acts only when the outcome changes. For the saves good, failed, failed, good, the second logs an
// error and shows the notice, the third is silent and the fourth logs the recovery.
void GameManager::ReportSaveOutcome() {
  const auto& failure = engine::services().store().lastSaveFailure();
  if (failure && !savingFails_) {
    engine::log::error("GameManager: the career cannot be saved (" + failure->detail +
                       "); play goes on and every save tries again");
    if (SaveFailureNotice* notice = saveFailureNotice.get()) notice->Show(failure->cause, gameLanguage);
  } else if (!failure && savingFails_) {
    engine::log::info("GameManager: the career is saved again");
  }
  // Must stay last, because both branches above compare the new outcome with the previous one.
  savingFails_ = failure.has_value();
}

void GameManager::EquiposInteresados() { CareerData::EquiposInteresados(engine::world().random()); }
