/*
 * Moves settings both ways: opening the panel copies them into the sliders, and each later frame
 * writes the slider positions back to the audio and game managers. The copy into the sliders has
 * to come first, or their scene positions would overwrite the current settings. A reset request
 * only opens the confirmation; its answer either deletes the data and then calls ResetAplication,
 * or hides the confirmation.
 */
#include "core/options_panel.h"

#include "core/audio_manager.h"
#include "core/game_manager.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/slider.h"

namespace {

engine::Slider* sliderUnder(engine::GameObject& panel, const char* name) {
  engine::Transform* found = panel.transform().find(std::string("Panel/") + name);
  engine::Slider* slider = found ? found->gameObject().getComponent<engine::Slider>() : nullptr;
  if (!slider) engine::log::warning(std::string("Opciones: no slider \"Panel/") + name + "\"");
  return slider;
}

float onOff(bool on) { return on ? 1.0f : 0.0f; }

}  // namespace

void Opciones::Show() {
  gameObject().setActive(true);
  showSettings();
}

void Opciones::onFirstFrame() {
  // Sliders already found by Show need no second setup; if one is missing, all three are looked up
  // again.
  if (!sliderSound || !sliderMusic || !sliderVfx) showSettings();
}

void Opciones::showSettings() {
  sliderSound = sliderUnder(gameObject(), "SliderSound");
  sliderMusic = sliderUnder(gameObject(), "SliderMusic");
  sliderVfx = sliderUnder(gameObject(), "SliderVfx");
  AudioManager* audio = AudioManager::Instance();
  GameManager* manager = GameManager::Instance();
  if (!audio || !manager) return;
  if (sliderMusic) sliderMusic->setValue(onOff(!audio->MusicMuted()));
  // One slider stands for two settings: with just one of them muted it shows 0, and onFrame then
  // mutes both.
  if (sliderSound) sliderSound->setValue(onOff(!audio->EffectSoundMuted() && !audio->AmbientSoundMuted()));
  if (sliderVfx) sliderVfx->setValue(onOff(manager->Vfx()));
}

void Opciones::Close() { gameObject().setActive(false); }

void Opciones::ResetPartida() {
  if (panelConfirmacion) panelConfirmacion->setActive(true);
}

void Opciones::Respuesta(const std::string& respuesta) {
  if (respuesta == "Si") {
    if (GameManager* manager = GameManager::Instance()) {
      manager->DeleteData();
      manager->ResetAplication();
    }
  } else if (respuesta == "No") {
    if (panelConfirmacion) panelConfirmacion->setActive(false);
  }
}

void Opciones::onFrame() {
  AudioManager* audio = AudioManager::Instance();
  GameManager* manager = GameManager::Instance();
  if (!audio || !manager) return;
  if (sliderSound) {
    const bool muted = sliderSound->value() == 0;
    audio->AmbientSoundMuted(muted);
    audio->EffectSoundMuted(muted);
  }
  if (sliderMusic) {
    // Either source counts as playing, so PlayMusic is called only when both are silent and
    // PauseMusic only while one plays, not on every frame.
    const bool anyPlaying = audio->MusicAudioSource()->isPlaying() || audio->MusicAudioSourceMix()->isPlaying();
    if (sliderMusic->value() != 0) {
      audio->MusicMuted(false);
      if (!anyPlaying) audio->PlayMusic();
    } else {
      audio->MusicMuted(true);
      if (anyPlaying) audio->PauseMusic();
    }
  }
  if (sliderVfx) manager->Vfx(sliderVfx->value() != 0);
}
