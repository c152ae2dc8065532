// The splash sound, the initial loading screen's pulse, the loading panel and the return
// loading screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/localization.h"
#include "core/pantalla_carga_inicial.h"
#include "core/pantalla_de_carga.h"
#include "core/pantalla_load.h"
#include "core/sound_splash_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/ui/text.h"
#include "tests/support/game_test.h"
#include "scenes/core_panels.h"
#include "scenes/ui_builder.h"

namespace {

class LoadingScreens : public test::GameTest {};

// The pitch stops at the third value, while the counter goes on to 5. The floats are compared
// exactly, so reaching 0.4 by a different sum could fail the test without any audible change.
TEST_F(LoadingScreens, TheSplashSoundRisesInPitchUpToTheThird) {
  auto& object = engine::GameObject::create("Sound");
  auto& source = object.addComponent<engine::AudioSource>();
  auto& sounds = object.addComponent<SoundSplashManager>();
  auto clip = engine::AudioClip::fromFloat("bounce", 8000, 1, std::vector<float>(800, 0.1f));
  std::vector<float> pitches;
  for (int i = 0; i < 5; ++i) {
    sounds.PlaySound(clip);
    pitches.push_back(source.pitch());
  }
  EXPECT_EQ(pitches, (std::vector<float>{0.25f, 0.35f, 0.4f, 0.4f, 0.4f}));
  EXPECT_EQ(sounds.soundsPlayed, 5);
  EXPECT_EQ(source.clip(), clip);
}

TEST_F(LoadingScreens, TheReturnLoadingScreenCountsUpToOneHundredPercent) {
  world.scenes().load("CargaMenu");
  frame();
  std::vector<std::string> shown;
  // Bounded to ten frames, so a load that never finishes fails the scene check below instead of
  // hanging the run.
  for (int i = 0; i < 10 && scene() == "CargaMenu"; ++i) {
    frame();
    // The frame that shows 100% is the one at whose end the menu replaces this scene.
    if (scene() != "CargaMenu") break;
    const std::string text = textOf("Canvas/LoadingText");
    // Keeps each text once, however many frames it stays up, and skips the frames before any text
    // is set.
    if (!text.empty() && (shown.empty() || shown.back() != text)) shown.push_back(text);
  }
  EXPECT_EQ(scene(), "MainMenu");
  EXPECT_EQ(shown, (std::vector<std::string>{"LOADING: 00%", "LOADING: 33%", "LOADING: 67%"}));
}

struct ProgressCase {
  float progress;
  const char* shown;
};

class ReturnLoadingText : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(ReturnLoadingText, ReadsTheProgressOfAHeldLoadAsAPercentage) {
  // Loads a table of a single entry, which keeps the expected words independent of the game's own
  // texts. The result is shown in capitals although the entry is not.
  Localization::Parse("Key,Spanish,English\nCargando,Cargando,Loading\n");
  EXPECT_EQ(PantallaLoad::progressText("Spanish", GetParam().progress), GetParam().shown);
}

// A held load stops at 0.9, so that counts as complete: 0.45 / 0.9 = 50%. Small values are padded
// to two digits, 0.03 / 0.9 giving 03%. Progress of 1 stays at 100% and a negative one at 00%.
INSTANTIATE_TEST_SUITE_P(Progress, ReturnLoadingText,
                         ::testing::Values(ProgressCase{0, "CARGANDO: 00%"}, ProgressCase{0.03f, "CARGANDO: 03%"},
                                           ProgressCase{0.45f, "CARGANDO: 50%"}, ProgressCase{0.9f, "CARGANDO: 100%"},
                                           ProgressCase{1, "CARGANDO: 100%"}, ProgressCase{-0.2f, "CARGANDO: 00%"}));

// Places a loading screen with a curve of the test's choosing, so that the scale of the text can
// be followed frame by frame.
class TextPulse : public LoadingScreens {
 protected:
  PantallaCargaInicial& placeScreen(engine::AnimationCurve curve) {
    auto& canvas = scenes::ui::canvas("Canvas");
    auto& text = scenes::ui::text("LoadingText", canvas, {}, "");
    auto& screen = engine::GameObject::create("Screen").addComponent<PantallaCargaInicial>();
    screen.loadingText = &text;
    screen.textScale = std::move(curve);
    screen.textSpeed = 1;
    return screen;
  }
  float scale() { return engine::GameObject::find("Canvas/LoadingText")->transform().localScale().x; }
};

TEST_F(TextPulse, RepeatsFromCurveTimeZeroOnceTheCurveFallsBelowOne) {
  placeScreen(engine::AnimationCurve::linear(0, 1.2f, 0.1f, 0.9f));
  frames(6);
  ASSERT_TRUE(engine::findObjectOfType<PantallaCargaInicial>()->done);
  std::vector<float> scales;
  for (int i = 0; i < 12; ++i) {
    frame();
    scales.push_back(scale());
  }
  int dips = 0;
  for (float s : scales) dips += s < 1 ? 1 : 0;
  EXPECT_GE(dips, 2) << "each pulse shows its dip below 1 once and starts again";
  // A scale above 1.05 is found only near the beginning of the curve, so the pulse really goes
  // back to time zero and does not hover around 1.
  EXPECT_GT(*std::max_element(scales.begin(), scales.end()), 1.05f);
}

// At a constant 0.5 the scale is below 1 from the start, so restarting would never get anywhere.
// The pulse gives up with a warning and leaves the text at its normal size.
TEST_F(TextPulse, ACurveThatNeverReachesOneEndsThePulseInsteadOfLoopingForEver) {
  engine::LogCapture log;
  placeScreen(engine::AnimationCurve::constant(0, 1, 0.5f));
  frames(10);
  EXPECT_TRUE(engine::findObjectOfType<PantallaCargaInicial>()->done);
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "pulse"));
  EXPECT_FLOAT_EQ(scale(), 1);
}

// The early touch is not remembered: after eight more frames the menu is still not shown, and a
// second touch is needed.
TEST_F(TextPulse, ATouchBeforeTheMenuHasLoadedDoesNothing) {
  PantallaCargaInicial& screen = placeScreen(engine::AnimationCurve::constant(0, 1, 1));
  frame();
  screen.LoadNow();
  frames(8);
  EXPECT_NE(scene(), "MainMenu");
  screen.LoadNow();
  frame();
  EXPECT_EQ(scene(), "MainMenu");
}

class LoadingPanel : public LoadingScreens {
 protected:
  PantallaDeCarga& placePanel() {
    scenes::buildLoadingPanel(scenes::ui::canvas("Canvas"));
    return *engine::findObjectOfType<PantallaDeCarga>();
  }
  // The texts sit two levels below the canvas, so renaming either parent in the panel builder
  // breaks these lookups.
  std::string panelText(const char* name) { return textOf(std::string("Canvas/PantallaDeCargar/Cargar/") + name); }
};

// Club slots count from 1, so slot 3 is entry 2 of the league and slot 8 is entry 7. The random
// source is scripted before Show, which draws the tip from it. The names also check that accented
// letters are capitalised.
TEST_F(LoadingPanel, ShowsTheTwoClubsOfTheNextMatchAndATip) {
  manager().ligaJugador[2].Name(std::string("Atlético Río"));
  manager().ligaJugador[7].Name(std::string("Unión Costa"));
  manager().localTemp = 3;
  manager().visitanteTemp = 8;
  world.random().script({6});
  placePanel().Show(4);
  EXPECT_EQ(panelText("Local"), "ATLÉTICO RÍO");
  EXPECT_EQ(panelText("Visitante"), "UNIÓN COSTA");
  EXPECT_EQ(panelText("Tips"), Localization::GetUpper("English", "Tips.6"));
  seconds(2.1);
  EXPECT_EQ(scene(), "PlayScenePruebas");
}

// Slot 0 lies just before the first club and 17 past the last. Both labels are set to a single
// space, and the warning names the row that was asked for.
TEST_F(LoadingPanel, AClubSlotOutsideTheLeagueShowsNothingAndSaysSo) {
  engine::LogCapture log;
  manager().localTemp = 0;
  manager().visitanteTemp = 17;
  placePanel().Show(4);
  EXPECT_EQ(panelText("Local"), " ");
  EXPECT_EQ(panelText("Visitante"), " ");
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "row 17"));
}

}  // namespace
