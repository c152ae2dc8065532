// The road from launch to the main menu, into a match and back, as a user walks it.
#include <gtest/gtest.h>

#include "core/localization.h"
#include "match/match_simulation.h"
#include "tests/support/game_test.h"

namespace {

// Adds nothing to GameTest; it gives these tests a suite name of their own.
class StartupRoad : public test::GameTest {};

TEST_F(StartupRoad, AFirstRunGoesThroughConsentAndTheInitialLoadingScreen) {
  launch();
  EXPECT_EQ(scene(), "Splash");
  seconds(1.5);
  EXPECT_EQ(scene(), "Splash") << "the splash shows for its two seconds";
  ASSERT_TRUE(runUntilScene("GDPR"));
  EXPECT_EQ(textOf("Canvas/BotonAceptar/Text"), "ACCEPT");
  seconds(1);
  EXPECT_EQ(scene(), "GDPR") << "nothing moves on before accept";

  tap("BotonAceptar");
  ASSERT_TRUE(runUntilScene("CargaInicio"));
  EXPECT_EQ(services.store().getInt("GDPR"), 1);
  frame();
  EXPECT_EQ(textOf("LoadingText"), "LOADING");
  // The same button is tapped twice: this tap comes too early and must not be remembered, or the
  // scene would change during the next second.
  tap("BotonPantalla");
  seconds(1);
  EXPECT_EQ(scene(), "CargaInicio") << "a touch before the menu has loaded does nothing";
  EXPECT_EQ(textOf("LoadingText"), "TOUCH THE SCREEN TO START");

  tap("BotonPantalla");
  ASSERT_TRUE(runUntilScene("MainMenu", 1));
  EXPECT_EQ(services.advertising().interstitialRequests(), 0) << "no interstitial on the first run";
  frame();
  EXPECT_TRUE(services.store().hasKey("GamePersistentData")) << "opening the main menu saves";
}

// Shown and Error both count as an answer, so a failed interstitial must not hold the player back.
class ConsentGiven : public test::GameTest, public ::testing::WithParamInterface<engine::AdAnswer> {};

TEST_P(ConsentGiven, TheSplashOpensTheStartSceneOnceTheInterstitialIsAnswered) {
  giveConsent();
  services.advertising().setAnswer(GetParam());
  launch();
  // Just past the splash's two seconds, when the request has been made.
  seconds(2.1);
  EXPECT_EQ(services.advertising().interstitialRequests(), 1);
  ASSERT_TRUE(runUntilScene("MainMenu", 1)) << "an answered interstitial opens the start scene at once";
}

INSTANTIATE_TEST_SUITE_P(Answers, ConsentGiven, ::testing::Values(engine::AdAnswer::Shown, engine::AdAnswer::Error));

TEST_F(StartupRoad, AnUnansweredInterstitialHoldsTheSplashUntilItTimesOut) {
  giveConsent();
  services.advertising().setAnswer(engine::AdAnswer::Silent);
  launch();
  // Twice the splash's own time, so what still holds it is the missing answer.
  seconds(4);
  EXPECT_EQ(scene(), "Splash");
  // The request went out at about two seconds, so some two seconds of the timeout have already
  // passed; allowing the whole of it again leaves room for the load.
  ASSERT_TRUE(runUntilScene("MainMenu", engine::AdvertisingStandIn::kAnswerTimeoutSeconds));
}

TEST_F(StartupRoad, AStoredConsentOtherThanOneAsksAgain) {
  // The key exists, but only the value 1 counts as consent.
  services.store().setInt("GDPR", 2);
  launch();
  ASSERT_TRUE(runUntilScene("GDPR"));
}

TEST_F(StartupRoad, AMatchIsReachedThroughTheLoadingPanelAndLeftThroughTheReturnLoadingScene) {
  giveConsent();
  saveStartedCareer();
  launch();
  ASSERT_TRUE(runUntilScene("MainMenu"));
  tap("BotonPlay");  // the fixtures
  seconds(0.3);
  tap("BotonPlay");  // the pre-match screen
  // Scripted right before the tap that opens the loading panel, so that the tip it draws is known
  // to be Tips.3.
  world.random().script({3});
  tap("PanelPrePartido/Panel/BotonContinuar");
  EXPECT_EQ(textOf("Canvas/PantallaDeCargar/Cargar/Tips"), Localization::GetUpper("English", "Tips.3"));
  seconds(1.5);
  EXPECT_EQ(scene(), "MainMenu") << "the panel stays for its wait";
  ASSERT_TRUE(runUntilScene("PlayScenePruebas", 1));
  // Stops here if the match scene has no manager, since the next step dereferences what find
  // returns.
  ASSERT_NE(engine::GameObject::find("MatchManager"), nullptr);

  // The final whistle at once; the end screen's leave button goes back.
  engine::GameObject::find("MatchManager")->getComponent<MatchSimulation>()->FinalPartido();
  seconds(4);
  tap("BotonParaFin");
  // The count runs from launch, so it includes the interstitial at the splash.
  EXPECT_EQ(services.advertising().interstitialRequests(), 2) << "the start-up one and the one after the match";
  // The short limit shows that leaving goes straight to the loading scene; the menu gets its own,
  // longer one.
  ASSERT_TRUE(runUntilScene("CargaMenu", 0.1));
  ASSERT_TRUE(runUntilScene("MainMenu", 1));
}

TEST_F(StartupRoad, ATrainingShowsNoClubNames) {
  giveConsent();
  saveStartedCareer();
  launch();
  ASSERT_TRUE(runUntilScene("MainMenu"));
  tap("Boton2");
  tap("BotonEntreno1");
  // A single space, not an empty text, is what a training puts in place of each club name.
  EXPECT_EQ(textOf("Canvas/PantallaDeCargar/Cargar/Local"), " ");
  EXPECT_EQ(textOf("Canvas/PantallaDeCargar/Cargar/Visitante"), " ");
  ASSERT_TRUE(runUntilScene("sceneEntrenamientos", 3));
  tap("BotonTerminar");
  ASSERT_TRUE(runUntilScene("MainMenu", 2));
  // The flag sits on the game manager, not in the training scene, so leaving that scene does not
  // clear it by itself.
  EXPECT_FALSE(manager().entrPotencia) << "the menu ends the training mode";
}

}  // namespace
