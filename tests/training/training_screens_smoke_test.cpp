// The training's screens in a real window (Xvfb with a software GL driver under ./check), in
// Spanish, English and German: the training panel and its notice, each training mode, and the
// results with their stars. Each screenshot is saved and checked: something light is drawn,
// and every text shown fits its box. Skipped where no window can be opened.
#include <gtest/gtest.h>

#include <string>

#include "tests/menu/menu_screens_smoke.h"
#include "tests/training/training_fixture.h"

namespace {

class TrainingScreensSmoke : public test::ScreensSmokeTest<test::TrainingTest> {
 protected:
  TrainingScreensSmoke() { screensFolder = "training_screens"; }
  void waitForTheBall() {
    ASSERT_TRUE(runUntil([&] { return armed(); }, 4));
  }
};

TEST_P(TrainingScreensSmoke, ThePanelAndItsNotice) {
  saveStartedCareer();
  openMainMenuScene();
  tap("Boton2");
  seconds(0.5);
  check("1_panel");
  game().limiteEntreno = 3;
  tap("PanelEntrenar/Panel/BotonEntreno1");
  seconds(0.1);
  check("2_no_more");
}

TEST_P(TrainingScreensSmoke, PowerFromItsStartToTheResults) {
  enterTraining(kPower);
  check("3_power_start");
  start();
  waitForTheBall();
  check("4_power_aim");
  swipeAt({2.6f, 0.9f, 0});
  seconds(0.7);
  check("5_power_shot");
  manager().cuenta = 5;
  manager().goles = 3;
  seconds(4.2);
  check("6_results_two_stars");
}

TEST_P(TrainingScreensSmoke, PrecisionAndItsTargets) {
  enterTraining(kPrecision);
  check("7_precision_start");
  start();
  waitForTheBall();
  check("8_precision_aim");
}

TEST_P(TrainingScreensSmoke, StaminaCountdownRunAndResults) {
  enterTraining(kStamina);
  check("9_stamina_start");
  start();
  seconds(0.2);
  check("10_stamina_countdown");
  seconds(3);
  for (int i = 0; i < 60; ++i) {
    if (i % 6 == 0)
      tap("CanvasEntreno/BotonTapTap");
    else
      frame();
  }
  check("11_stamina_run");
  manager().tiempo = 6.4f;
  manager().Meta(*manager().player);
  seconds(1.2);
  check("12_results_three_stars");
}

INSTANTIATE_TEST_SUITE_P(Languages, TrainingScreensSmoke, ::testing::Values("Spanish", "English", "German"));

}  // namespace
