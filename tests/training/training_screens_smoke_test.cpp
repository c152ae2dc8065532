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
  // The road into the training and the waits are not drawn: the sanitizer build's software
  // driver takes a quarter of a second a drawn frame.
  void enter(int tipo) {
    undrawn([&] { enterTraining(tipo); });
  }
  void waitForTheBall() {
    undrawn([&] { ASSERT_TRUE(runUntil([&] { return armed(); }, 4)); });
  }
};

TEST_P(TrainingScreensSmoke, ThePanelAndItsNotice) {
  saveStartedCareer();
  openMainMenuScene();
  tap("Boton2");
  secondsUndrawn(0.5);
  check("1_panel");
  game().limiteEntreno = 3;
  tap("PanelEntrenar/Panel/BotonEntreno1");
  secondsUndrawn(0.1);
  check("2_no_more");
}

TEST_P(TrainingScreensSmoke, PowerFromItsStartToTheResults) {
  enter(kPower);
  check("3_power_start");
  start();
  waitForTheBall();
  check("4_power_aim");
  undrawn([&] { swipeAt({2.6f, 0.9f, 0}); });
  secondsUndrawn(0.7);
  check("5_power_shot");
  manager().cuenta = 5;
  manager().goles = 3;
  secondsUndrawn(4.2);
  check("6_results_two_stars");
}

TEST_P(TrainingScreensSmoke, PrecisionAndItsTargets) {
  enter(kPrecision);
  check("7_precision_start");
  start();
  waitForTheBall();
  check("8_precision_aim");
}

TEST_P(TrainingScreensSmoke, StaminaCountdownRunAndResults) {
  enter(kStamina);
  check("9_stamina_start");
  start();
  secondsUndrawn(0.2);
  check("10_stamina_countdown");
  secondsUndrawn(3);
  undrawn([&] {
    for (int i = 0; i < 60; ++i) {
      if (i % 6 == 0) tap("CanvasEntreno/BotonTapTap");
      else frame();
    }
  });
  check("11_stamina_run");
  manager().tiempo = 6.4f;
  manager().Meta(*manager().player);
  secondsUndrawn(1.2);
  check("12_results_three_stars");
}

INSTANTIATE_TEST_SUITE_P(Languages, TrainingScreensSmoke, ::testing::Values("Spanish", "English", "German"));

}  // namespace
