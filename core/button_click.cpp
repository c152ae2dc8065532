/*
 * Plays the click from the effect pool at pitch 1.
 */
#include "core/button_click.h"

#include "core/audio_manager.h"

void PlayButtonClick() {
  AudioManager* audio = AudioManager::Instance();
  if (audio && audio->effectBoton) audio->PlaySoundEffect(audio->effectBoton);
}
