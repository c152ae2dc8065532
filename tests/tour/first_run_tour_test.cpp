// A first run in a real window, every screen reached with the mouse from the first one and
// left with the back key where the game gives a way back: consent, the new career, the
// tutorial, the fixtures and the pre-match screen, a whole first match taken with swipes, the
// way home through the results and the newspaper, the shop tutorial, the hub's menus and the
// options; then a training, each kind of career event, a transfer, the developer's overlay and
// the season's end. Each screen is saved and checked in Spanish, English and German (in
// English only under the sanitizers).
#include <string>

#include "career_tour.h"
#include "match/match_simulation.h"

namespace test {
namespace {

class FirstRunTour : public CareerTour {
 protected:
  // The hub's five menus, each opened from its button and closed with the back key.
  void everyHubMenu() {
    const std::pair<const char*, const char*> menus[] = {{"1_player", "PanelJugador"},
                                                         {"2_training", "PanelEntrenar"},
                                                         {"3_team", "PanelEquipo"},
                                                         {"4_shop", "PanelTienda"},
                                                         {"5_standings", "PanelClasificacion"}};
    for (const auto& [menu, panel] : menus) {
      click(std::string("Boton") + menu[0]);
      pump(1);
      EXPECT_TRUE(shown(std::string("Canvas/") + panel)) << menu;
      shoot(std::string("hub_menu") + menu);
      if (std::string(panel) == "PanelEquipo") {
        // The coach's affinity action: its pop-up over the team menu.
        click("Canvas/PanelEquipo/Panel/BotonEntrenador");
        pump(0.6);
        shoot("affinity_pop_up");
        pump(3);
      }
      if (std::string(panel) == "PanelTienda") {
        click("BotonBebidas");
        pump(1);
        shoot("shop_drinks");
        back();  // folds the section; the next leads home
        pump(1);
      }
      back();
      pump(1);
      EXPECT_FALSE(shown(std::string("Canvas/") + panel)) << menu << ": the back key leads home";
    }
    click("BotonOpciones");
    pump(0.4);
    shoot("options");
    click("Canvas/Opciones/Panel/BotonReset");
    pump(0.4);
    shoot("options_reset_confirm");
    click("Canvas/Opciones/PanelConfirmacion/Caja/BotonNo");
    pump(0.4);
    back();
    pump(0.4);
    EXPECT_FALSE(shown("Canvas/Opciones/Panel")) << "the back key closes the options";
  }

  // From the hub's Play through the fixtures and the pre-match screen to the end screen,
  // every play taken with a swipe.
  void playTheMatch() {
    click("BotonPlay");
    pump(0.5);
    shoot("fixtures");
    click("BotonPlay");
    pump(0.5);
    shoot("prematch");
    click("PanelPrePartido/Panel/BotonContinuar");
    pump(0.3);
    shoot("match_loading");
    ASSERT_TRUE(untilScene("PlayScenePruebas", 5));
    pump(0.5);
    shoot("match_kickoff");
    click("BotonEmpezar");
    bool playShot = false;
    auto* sim = engine::GameObject::find("MatchManager")->getComponent<MatchSimulation>();
    playToTheEnd([&] {
      if (playShot || !sim->jugadaActiva) return;
      pump(0.8);
      shoot("match_play");
      playShot = true;
    });
    shoot("match_end");
    click("BotonParaFin");
    ASSERT_TRUE(untilScene("CargaMenu", 1));
    pump();
    shoot("return_loading");
    ASSERT_TRUE(untilScene("MainMenu", 10));
    pump(1);
    shoot("results");
    click("PanelPostPartido/BotonContinuar");
    pump(0.8);
    shoot("newspaper");
    click("PanelPeriodico/Hoja/Diario/BotonContinuar");
    pump(1);
  }

  // After the first newspaper the shop tutorial leads through the shop and the locker.
  void theShopTutorial() {
    static constexpr const char* kPanels[] = {"Panel1", "Panel0", "Panel2", "Panel3",
                                              "Panel4", "Panel5", "Panel6", "Panel7"};
    for (int step = 1; step <= 8; ++step) {
      const std::string panel = std::string("Canvas/TutorialTienda/") + kPanels[step - 1];
      ASSERT_TRUE(shown(panel)) << "shop tutorial step " << step;
      shoot("shop_tutorial_" + std::to_string(step));
      click(step == 8 ? panel : panel + "/Boton");
      pump(1.5);
    }
    EXPECT_TRUE(manager().GamePersistentData().TutorialTienda());
    back();  // from the player panel the tutorial ends on
    pump(1);
  }
};

TEST_P(FirstRunTour, EveryScreenIsReachedWithTheMouseAndLeftWithTheBackKey) {
#if defined(__SANITIZE_ADDRESS__)
  // Two matches take minutes there: one language's road is enough to catch what the
  // sanitizers catch, and the Release suite shoots and checks all three.
  if (std::string(GetParam()) != "English") GTEST_SKIP() << "one language under the sanitizers";
#endif
  launch();
  pump(0.5);
  shoot("splash");
  ASSERT_TRUE(untilScene("GDPR", 10));
  pump();
  shoot("consent");
  click("BotonAceptar");
  ASSERT_TRUE(untilScene("CargaInicio", 5));
  pump(0.5);
  shoot("initial_loading");
  click("BotonPantalla");
  ASSERT_TRUE(untilScene("MainMenu", 5));
  pump(0.5);

  shoot("new_career_name");
  type("PanelNombre/InputNombre", "Alejandro");
  click("PanelNombre/BotonOk");
  shoot("new_career_number");
  click("PanelNombre/BotonOk");
  shoot("new_career_number_refused");
  type("PanelNombre/InputDorsal", "10");
  click("PanelNombre/BotonOk");
  pump(0.3);
  shoot("character_creation");
  click("CreacionPersonaje/PanelOpciones/Mas1");
  click("CreacionPersonaje/BotonContinuar");
  pump(0.3);
  shoot("offers");
  click("PanelBotones/Equipo1");
  pump(0.5);
  shoot("tutorial_greeting");
  click("TutorialInicio/Panel1");
  click("TutorialInicio/Panel1");
  pump(0.3);
  shoot("tutorial_ball");
  click("TutorialInicio/Panel2/BotonBola");
  click("TutorialInicio/Panel1");
  pump(1);
  shoot("hub_first_match");
  EXPECT_EQ(manager().GamePersistentData().Nombre(), "Alejandro");

  // Until the first match the hub shows only Play.
  playTheMatch();
  shoot("hub_after_the_first_match");
  EXPECT_TRUE(shown("Canvas/PanelPrincipal/PanelAbajo/BotonPlay")) << "the newspaper leads home";
  EXPECT_EQ(manager().GamePersistentData().Jornada(), 2);
  theShopTutorial();
  everyHubMenu();

  aTraining();
  eachEventKind();
  aTransfer();
  theSeasonsEnd();
}

INSTANTIATE_TEST_SUITE_P(Languages, FirstRunTour, ::testing::Values("Spanish", "English", "German"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace test
