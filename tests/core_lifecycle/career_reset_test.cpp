// The options panel's career reset and the reset scene's total reset.
#include <gtest/gtest.h>

#include "core/options_panel.h"
#include "engine/ui/slider.h"
#include "tests/support/game_test.h"

namespace {

class CareerReset : public test::GameTest {
 protected:
  // Consent and a started career have to be in place before launch, so that start-up leads on to
  // the main menu and not to the consent scene.
  void openMainMenuWithConsent() {
    giveConsent();
    saveStartedCareer();
    launch();
    ASSERT_TRUE(runUntilScene("MainMenu"));
    frame();
  }
};

TEST_F(CareerReset, EmptiesTheStoreKeepsCoinsAndLeavesAUsableGameManager) {
  openMainMenuWithConsent();
  // Kept to show later that the reset clears the manager in place. The record reference below
  // stays usable for the same reason.
  GameManager* before = &manager();
  ::GamePersistentData& record = manager().GamePersistentData();
  record.Coins(99);
  record.TotalGoals(12);
  record.TotalPartidos(30);
  record.Tutorial(true);
  manager().botasCompradas.at(0).comprado = manager().botasCompradas.at(0).equipado = true;
  tap("BotonOpciones");
  tap("BotonReset");
  tap("BotonSi");

  // The consent is stored under a key like the rest, so emptying the store sends the player back
  // to the GDPR scene.
  EXPECT_TRUE(services.store().keys().empty()) << "the consent too";
  EXPECT_EQ(scene(), "GDPR");
  EXPECT_FALSE(record.Iniciado());
  EXPECT_EQ(record.TotalGoals(), 0);
  EXPECT_EQ(record.TotalPartidos(), 0);
  EXPECT_FALSE(record.Tutorial());
  EXPECT_FALSE(manager().botasCompradas.at(0).comprado);
  EXPECT_EQ(record.Coins(), 99);

  tap("BotonAceptar");
  ASSERT_TRUE(runUntilScene("CargaInicio"));
  seconds(0.5);
  tap("BotonPantalla");
  ASSERT_TRUE(runUntilScene("MainMenu", 1));
  frame();
  EXPECT_EQ(&manager(), before);
  // The menu saves a fresh record straight away, so the key exists in the store although the
  // career has not been started.
  EXPECT_FALSE(record.Iniciado()) << "the menu sets up a new career";
  EXPECT_EQ(record.Edad(), 18);
  EXPECT_TRUE(services.store().hasKey("GamePersistentData"));
}

TEST_F(CareerReset, SettingsChosenBeforeTheResetAreWrittenBackByTheNextSave) {
  openMainMenuWithConsent();
  tap("BotonOpciones");
  Opciones& options = *engine::findObjectOfType<Opciones>();
  options.sliderMusic->setValue(0);
  options.sliderVfx->setValue(0);
  frame();
  // Pausing triggers a save, which puts the slider values in the store.
  world.pause(true);
  // The default of -1 tells a missing key from a stored 0.
  EXPECT_EQ(services.store().getInt("HasMusic", -1), 0);
  EXPECT_EQ(services.store().getInt("VFX", -1), 0);
  EXPECT_EQ(services.store().getInt("HasSound", -1), 1);
  world.pause(false);

  tap("BotonReset");
  tap("BotonSi");
  // The reset removes the keys but not the values held in memory, which is why the next save can
  // bring them back.
  EXPECT_FALSE(services.store().hasKey("HasMusic"));
  tap("BotonAceptar");
  ASSERT_TRUE(runUntilScene("CargaInicio"));
  seconds(0.5);
  tap("BotonPantalla");
  ASSERT_TRUE(runUntilScene("MainMenu", 1));
  frame();
  EXPECT_EQ(services.store().getInt("HasMusic", -1), 0) << "the menu's save writes the settings in memory";
  EXPECT_EQ(services.store().getInt("VFX", -1), 0);
  EXPECT_EQ(services.store().getInt("GDPR"), 1);
}

TEST_F(CareerReset, NoHidesTheConfirmationAndAnyOtherAnswerDoesNothing) {
  openMainMenuWithConsent();
  tap("BotonOpciones");
  tap("BotonReset");
  ASSERT_NE(engine::GameObject::find("PanelConfirmacion"), nullptr);
  // An answer that is neither yes nor no leaves the panel open and the data untouched.
  engine::findObjectOfType<Opciones>()->Respuesta("Quizas");
  EXPECT_NE(engine::GameObject::find("PanelConfirmacion"), nullptr);
  tap("BotonNo");
  EXPECT_EQ(engine::GameObject::find("PanelConfirmacion"), nullptr);
  EXPECT_EQ(scene(), "MainMenu");
  EXPECT_TRUE(services.store().hasKey("GDPR"));
}

TEST_F(CareerReset, TheTotalResetRemovesTheManagerAndEveryKeyThenStartsAgain) {
  openMainMenuWithConsent();
  // A Ref turns false once its object is destroyed, which a plain pointer could not show.
  engine::Ref<GameManager> before(&manager());
  world.scenes().load("TotalReset");
  frames(3);
  EXPECT_FALSE(before);
  EXPECT_TRUE(services.store().keys().empty());
  seconds(3);
  ASSERT_TRUE(runUntilScene("GDPR", 1));
  // Instance has to build a new manager here, since the old one was destroyed with the reset.
  GameManager* again = GameManager::Instance();
  ASSERT_NE(again, nullptr) << "the scene after the reset uses the game manager again";
  EXPECT_FALSE(again->GamePersistentData().Iniciado());
}

}  // namespace
