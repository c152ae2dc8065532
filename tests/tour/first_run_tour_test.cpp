// A first run in a real window, every screen reached with the mouse from the first one and
// left with the back key where the game gives a way back: consent, the new career, the
// tutorial, the hub and each of its menus, the options, the fixtures and the pre-match screen, a
// whole first match taken with swipes, and the way home through the results and the
// newspaper. Each screen is saved and checked in Spanish, English and German.
#include "match/match_simulation.h"
#include "tests/support/play_swiper.h"
#include "window_tour.h"

namespace test {
namespace {

class FirstRunTour : public WindowTour {
 protected:
  // The hub's five menus, each opened from its button and closed with the back key.
  void everyHubMenu() {
    for (const char* menu : {"1_player", "2_training", "3_team", "4_shop", "5_standings"}) {
      click(std::string("Boton") + menu[0]);
      pump(1);
      shoot(std::string("hub_menu") + menu);
      back();
      pump(1);
      EXPECT_TRUE(shown("Canvas/PanelPrincipal/PanelAbajo/BotonPlay")) << menu << ": the back key leads home";
    }
    click("BotonOpciones");
    pump(0.4);
    shoot("options");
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
    PlaySwiper swiper(world);
    bool playShot = false;
    auto* sim = engine::GameObject::find("MatchManager")->getComponent<MatchSimulation>();
    for (double t = 0; t < 300 && !shown("CanvasFin/PanelFin/BotonParaFin"); t += kFrame) {
      swiper.beforeFrame();
      pump();
      if (!playShot && sim->jugadaActiva) {
        pump(0.8);
        shoot("match_play");
        playShot = true;
      }
    }
    ASSERT_TRUE(shown("CanvasFin/PanelFin/BotonParaFin")) << "the match ends";
    EXPECT_GT(swiper.swipes, 0);
    pump(3);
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
};

TEST_P(FirstRunTour, EveryScreenIsReachedWithTheMouseAndLeftWithTheBackKey) {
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
  everyHubMenu();
}

INSTANTIATE_TEST_SUITE_P(Languages, FirstRunTour, ::testing::Values("Spanish", "English", "German"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace test
