// The options panel's sliders, applied every frame while it is shown.
#include <gtest/gtest.h>

#include <vector>

#include "core/audio_manager.h"
#include "core/options_panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "tests/support/game_test.h"
#include "scenes/core_panels.h"
#include "scenes/ui_builder.h"

namespace {

// Ten seconds of mono sound (80000 samples at 8000 a second), long enough that no test here
// reaches its end and mistakes that for a pause.
engine::AudioClipPtr song() { return engine::AudioClip::fromFloat("song", 8000, 1, std::vector<float>(80000, 0.1f)); }

class OptionsPanel : public test::GameTest {
 protected:
  // The pointer is borrowed and never deleted here; the tests use it to read back what the sliders
  // applied.
  OptionsPanel() {
    manager();
    audio = AudioManager::Instance();
  }
  // Activation comes before the first frame, so with `shownAtStart` the panel's start runs while
  // it is already visible. With false, the test has to call Show() itself.
  Opciones& placePanel(bool shownAtStart) {
    Opciones& options = scenes::buildOptionsPanel(scenes::ui::canvas("Canvas"));
    if (shownAtStart) options.gameObject().setActive(true);
    frame();
    return options;
  }
  AudioManager* audio = nullptr;
};

TEST_F(OptionsPanel, OpensWithTheSlidersOfTheCurrentSettings) {
  // Both settings change before the panel is built, so the expected 0, 1, 0 can only come from
  // reading them.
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
  // Show() only set the slider from the ambient setting. This frame applies its 0 to the effects,
  // which the test never muted itself.
  frame();
  EXPECT_TRUE(audio->EffectSoundMuted());
}

TEST_F(OptionsPanel, WorksWhenItsSceneStartsWithThePanelShown) {
  audio->MusicMuted(true);
  Opciones& options = placePanel(true);
  // An unset slider ends the test here, before the lines below would dereference it.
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
  // Half a second of play moves the position well off zero, so a restart from the beginning would
  // miss the 0.05 tolerance below.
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
  // Only a few frames follow this call, so the cross-fade is still under way when the slider goes
  // to 0 and both sources have to be paused.
  audio->PlayMusic(song(), 2);
  Opciones& options = placePanel(false);
  options.Show();
  options.sliderMusic->setValue(0);
  frame();
  EXPECT_FALSE(audio->MusicAudioSource()->isPlaying());
  EXPECT_FALSE(audio->MusicAudioSourceMix()->isPlaying());
}

// The switches as a player works them: a tap on the knob turns each over, and a drag from the
// knob to the other end still moves it.
TEST_F(OptionsPanel, ATapOnEachSwitchTurnsItOverAndADragStillMovesIt) {
  Opciones& options = placePanel(false);
  options.Show();
  frame();
  for (engine::Slider* slider : {options.sliderSound.get(), options.sliderMusic.get(), options.sliderVfx.get()}) {
    const std::string knob = slider->gameObject().name() + "/HandleArea/Handle";
    ASSERT_EQ(slider->value(), 1) << knob;
    tap(knob);
    EXPECT_EQ(slider->value(), 0) << knob;
    tap(knob);
    EXPECT_EQ(slider->value(), 1) << knob;

    const engine::Rect2D track = slider->gameObject().getComponent<engine::RectTransform>()->screenRect();
    // Measured after the second tap, when the slider is back at 1, so the drag starts where the
    // knob now stands.
    const engine::Vector2 on = *world.system<engine::UiSystem>().screenCenterOf(knob);
    // Two units inside the track's left edge, at the knob's own height.
    const engine::Vector2 off{track.x + 2, on.y};
    world.input().pointerDown(0, on);
    frame();
    // Ten moves of a tenth of the way, each with its own frame; at i = 10 the pointer is exactly
    // on `off`. The float divisor matters, as i / 10 in integers would stay 0 until the last step.
    for (int i = 1; i <= 10; ++i) {
      world.input().pointerMove(0, engine::Vector2::lerp(on, off, i / 10.0f));
      frame();
    }
    world.input().pointerUp(0, off);
    frame();
    EXPECT_EQ(slider->value(), 0) << knob << " dragged to its off end";
  }
  frame();
  EXPECT_TRUE(audio->EffectSoundMuted());
  EXPECT_TRUE(audio->MusicMuted());
  EXPECT_FALSE(manager().Vfx());
}

TEST_F(OptionsPanel, ClosedItNoLongerAppliesTheSliders) {
  Opciones& options = placePanel(false);
  options.Show();
  options.Close();
  // Effects start unmuted, so a panel that still applied its sliders would mute them in the next
  // frame.
  options.sliderSound->setValue(0);
  frame();
  EXPECT_FALSE(audio->EffectSoundMuted());
}

}  // namespace
