// The game manager's language and the audio settings it saves.
#include "core/audio_manager.h"
#include "core/game_manager.h"

void GameManager::GameLanguage(const std::string& value) {
  if (value == gameLanguage) return;
  gameLanguage = value;
  // A copy, so that a handler may unsubscribe itself.
  const auto handlers = languageHandlers_;
  for (const auto& [id, handler] : handlers) handler(gameLanguage);
}

int GameManager::AddOnGameLanguageChanged(LanguageHandler handler) {
  languageHandlers_.emplace(++nextLanguageHandler_, std::move(handler));
  return nextLanguageHandler_;
}

void GameManager::RemoveOnGameLanguageChanged(int handler) { languageHandlers_.erase(handler); }

int GameManager::HasMusic() const {
  const AudioManager* audio = AudioManager::Instance();
  return audio && audio->MusicMuted() ? 0 : 1;
}

int GameManager::HasSound() const {
  const AudioManager* audio = AudioManager::Instance();
  return audio && audio->EffectSoundMuted() ? 0 : 1;
}
