// The game manager's persistence: the save format of career_save on the platform's store.
#include "core/audio_manager.h"
#include "core/career_save.h"
#include "core/game_manager.h"
#include "engine/platform/services.h"

void GameManager::SaveData() {
  career_save::AudioMutes mutes;
  if (AudioManager* audio = AudioManager::Instance()) {
    mutes.musicMuted = audio->MusicMuted();
    mutes.effectsMuted = audio->EffectSoundMuted();
  }
  career_save::SaveData(engine::services().store(), *this, mutes, gameLanguage);
}

void GameManager::LoadData() {
  const career_save::AudioMutes mutes =
      career_save::LoadData(engine::services().store(), *this, engine::services().clock().now());
  if (AudioManager* audio = AudioManager::Instance()) {
    audio->MusicMuted(mutes.musicMuted);
    audio->EffectSoundMuted(mutes.effectsMuted);
  }
}

void GameManager::SaveLigas() { career_save::SaveLigas(engine::services().store(), *this); }

void GameManager::LoadLigas() { career_save::LoadLigas(engine::services().store(), *this); }

void GameManager::DeleteData() { career_save::DeleteData(engine::services().store()); }

void GameManager::ActualizarLigas(std::string_view pais) { CareerData::ActualizarLigas(pais, engine::services().store()); }

void GameManager::EquiposInteresados() { CareerData::EquiposInteresados(engine::world().random()); }
