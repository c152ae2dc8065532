// The options panel's sliders, applied every frame while it is shown.
#include <gtest/gtest.h>

#include <vector>

#include "core/audio_manager.h"
#include "core/options_panel.h"
#include "engine/ui/slider.h"
#include "tests/support/game_test.h"
#include "scenes/core_panels.h"
#include "scenes/ui_builder.h"

namespace {

engine::AudioClipPtr song() { return engine::AudioClip::fromFloat("song", 8000, 1, std::vector<float>(80000, 0.1f)); }

class OptionsPanel : public test::GameTest {
 protected:
  OptionsPanel() {
    manager();
    audio = AudioManager::Instance();
  }
  Opciones& placePanel(bool shownAtStart) {
    Opciones& options = scenes::buildOptionsPanel(scenes::ui::canvas("Canvas"));
    if (shownAtStart) options.gameObject().setActive(true);
    frame();
    return options;
  }
  AudioManager* audio = nullptr;
};

TEST_F(OptionsPanel, OpensWithTheSlidersOfTheCurrentSettings) {
  audio->MusicMuted(true);
  manager().Vfx(false);
  Opciones& options = placePanel(false);
  options.Show();
  EXPECT_EQ(options.sliderMusic->value(), 0);
  EXPECT_EQ(options.sliderSound->value(), 1);
  EXPECT_EQ(options.sliderVfx->value(), 0);
}

TEST_F(OptionsPanel, AMutedAmbientShowsSoundOffAndThenMutesTheEffects) {
  audio->AmbientSoundMuted(true);
  Opciones& options = placePanel(false);
  options.Show();
  EXPECT_EQ(options.sliderSound->value(), 0);
  frame();
  EXPECT_TRUE(audio->EffectSoundMuted());
}

TEST_F(OptionsPanel, WorksWhenItsSceneStartsWithThePanelShown) {
  audio->MusicMuted(true);
  Opciones& options = placePanel(true);
  ASSERT_TRUE(options.sliderMusic);
  EXPECT_EQ(options.sliderMusic->value(), 0);
  options.sliderSound->setValue(0);
  options.sliderVfx->setValue(0);
  frame();
  EXPECT_TRUE(audio->EffectSoundMuted());
  EXPECT_TRUE(audio->AmbientSoundMuted());
  EXPECT_FALSE(manager().Vfx());
}

TEST_F(OptionsPanel, MusicOffPausesItAndOnResumesWhereItStopped) {
  audio->PlayMusic(song());
  Opciones& options = placePanel(false);
  options.Show();
  seconds(0.5);
  options.sliderMusic->setValue(0);
  frame();
  EXPECT_TRUE(audio->MusicMuted());
  EXPECT_FALSE(audio->MusicAudioSource()->isPlaying());
  const double stoppedAt = audio->MusicAudioSource()->time();
  options.sliderMusic->setValue(1);
  frame();
  EXPECT_FALSE(audio->MusicMuted());
  EXPECT_TRUE(audio->MusicAudioSource()->isPlaying());
  EXPECT_NEAR(audio->MusicAudioSource()->time(), stoppedAt, 0.05);
}

TEST_F(OptionsPanel, MusicOffDuringACrossFadePausesBothSources) {
  audio->PlayMusic(song());
  audio->PlayMusic(song(), 2);
  Opciones& options = placePanel(false);
  options.Show();
  options.sliderMusic->setValue(0);
  frame();
  EXPECT_FALSE(audio->MusicAudioSource()->isPlaying());
  EXPECT_FALSE(audio->MusicAudioSourceMix()->isPlaying());
}

TEST_F(OptionsPanel, ClosedItNoLongerAppliesTheSliders) {
  Opciones& options = placePanel(false);
  options.Show();
  options.Close();
  options.sliderSound->setValue(0);
  frame();
  EXPECT_FALSE(audio->EffectSoundMuted());
}

}  // namespace
