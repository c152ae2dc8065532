// The first-match tutorial's four steps in a real window, in Spanish, English and German, each
// saved as a screenshot and checked for its texts drawn and fitting their boxes.
#include <gtest/gtest.h>

#include "engine/ui/ui_system.h"
#include "match/tutorial.h"
#include "play_fixture.h"
#include "tests/menu/menu_screens_smoke.h"

namespace {

class MatchTutorialSmoke : public test::ScreensSmokeTest<match_test::PlayTest> {
 protected:
  MatchTutorialSmoke() { screensFolder = "match_tutorial_screens"; }
  void press(int step) {
    auto at = world.system<engine::UiSystem>().screenCenterOf("CanvasPartido/Tutorial/Paso" + std::to_string(step) +
                                                              "/Boton");
    ASSERT_TRUE(at);
    world.input().pointerDown(0, *at);
    frame();
    world.input().pointerUp(0, *at);
    frame();
  }
};

TEST_P(MatchTutorialSmoke, EachStepOverTheFirstMatchsPlay) {
  // The game manager exists already (the fixture's career): it takes the language now.
  manager().GameLanguage(GetParam());
  manager().GamePersistentData().Tutorial(false);
  kickOff();
  handPlay({});
  seconds(1);
  check("1_play");
  press(1);
  seconds(0.6);
  check("2_drag");
  press(2);
  seconds(1.2);
  check("3_swipe");
  press(3);
  check("4_your_turn");
}

INSTANTIATE_TEST_SUITE_P(Languages, MatchTutorialSmoke, ::testing::Values("Spanish", "English", "German"));

}  // namespace
