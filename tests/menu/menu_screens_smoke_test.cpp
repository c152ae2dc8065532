// The main menu's screens in a real window (Xvfb with a software GL driver under ./check):
// the new career step by step, the tutorial, the hub and every pop-up, in Spanish, English
// and German. Each screenshot is saved and checked: every text shown fits its box, and the
// screen is drawn. Skipped where no window can be opened.
#include <gtest/gtest.h>

#include <string>

#include "career/panel_no_dinero.h"
#include "career/panel_no_energia.h"
#include "career/panel_pop_up.h"
#include "menu/main_menu_manager.h"
#include "menu/panel_affinity.h"
#include "menu_screens_smoke.h"
#include "season/panel_partidos.h"

namespace {

class MenuScreensSmoke : public test::MenuScreensSmokeTest {};

// Each test opens the main menu scene at once (the road into it is tested elsewhere) and keeps
// its frames few: the sanitizer build draws with a slow software rasteriser.

TEST_P(MenuScreensSmoke, TheNewCareerStepByStep) {
  openMainMenuScene();
  check("1_name");
  type("PanelNombre/InputNombre", "Maximilian Schweinsteiger");
  tap("PanelNombre/BotonOk");
  check("2_number");
  type("PanelNombre/InputDorsal", "23");
  tap("PanelNombre/BotonOk");
  check("3_creation");
  tap("CreacionPersonaje/PanelOpciones/Mas1");
  tap("CreacionPersonaje/PanelOpciones/Mas3");
  tap("CreacionPersonaje/PanelOpciones/Mas2");
  check("4_creation_changed");
  tap("CreacionPersonaje/BotonContinuar");
  check("5_offers");
}

TEST_P(MenuScreensSmoke, TheTutorialAndTheHubItLeadsTo) {
  openMainMenuScene();
  startCareer("Maximilian Schweinsteiger", "23", 3);
  seconds(0.3);
  check("6_tutorial_greeting");
  tap("TutorialInicio/Panel1");
  tap("TutorialInicio/Panel1");
  seconds(0.3);
  check("7_tutorial_ball");
  tap("TutorialInicio/Panel2/BotonBola");
  tap("TutorialInicio/Panel1");
  seconds(0.4);
  check("8_hub_first_match");
  // The hub as the next visits show it, and a menu opened from it.
  hub().menuPartidos->panelBloqueo->setActive(false);
  check("10_hub");
  tap("Boton2");
  seconds(0.3);
  check("11_training");
}

TEST_P(MenuScreensSmoke, ThePopUpsOverTheHub) {
  saveStartedCareer();
  openMainMenuScene();
  // Each pop-up grown (quickly: fewer frames to draw), then closed at once; the contract's
  // shrinks, to take back its size.
  engine::Transform& canvas = engine::GameObject::find("Canvas")->transform();
  PanelAffinity& notice = *canvas.find("PanelAffinity")->gameObject().getComponent<PanelAffinity>();
  hub().panelPopUp->showSpeed = notice.showSpeed = 5;
  auto showPopUp = [&](int type, const char* name) {
    hub().panelPopUp->Show(type);
    seconds(0.3);
    check(name);
    if (type == 3)
      seconds(1.6);
    else
      hub().panelPopUp->gameObject().setActive(false);
  };
  showPopUp(1, "9_popup_coach");
  showPopUp(2, "9_popup_fans");
  showPopUp(3, "9_popup_contract");
  showPopUp(4, "9_popup_reward");
  notice.Show();
  seconds(0.3);
  check("9_affinity_notice");
  notice.gameObject().setActive(false);
  canvas.find("PanelNoDinero")->gameObject().getComponent<PanelNoDinero>()->Show();
  check("9_no_money");
  tap("PanelNoDinero/Caja/BotonCerrar");
  canvas.find("PanelNoEnergia")->gameObject().getComponent<PanelNoEnergia>()->Show();
  check("9_no_energy");
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuScreensSmoke, ::testing::Values("Spanish", "English", "German"));

}  // namespace
