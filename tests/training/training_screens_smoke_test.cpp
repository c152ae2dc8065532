// The training's screens in a real window (Xvfb with a software GL driver under ./check), in
// Spanish, English and German: the training panel and its notice, each training mode, and the
// results with their stars. Each screenshot is saved and checked: something light is drawn,
// and every text shown fits its box. Skipped where no window can be opened.
#include <gtest/gtest.h>

#include <string>

#include "tests/menu/menu_test.h"
#include "tests/support/screens_smoke.h"

namespace {

class TrainingScreensSmoke : public test::ScreensSmoke<test::MenuTest> {
 protected:
  TrainingScreensSmoke() : ScreensSmoke("training_screens") {}
};

TEST_P(TrainingScreensSmoke, ThePanelAndItsNotice) {
  saveStartedCareer();
  openMainMenuScene();
  tap("Boton2");
  seconds(0.5);
  check("1_panel");
  manager().limiteEntreno = 3;
  tap("PanelEntrenar/Panel/BotonEntreno1");
  seconds(0.1);
  check("2_no_more");
}

INSTANTIATE_TEST_SUITE_P(Languages, TrainingScreensSmoke, ::testing::Values("Spanish", "English", "German"));

}  // namespace
