// The developer's shot-tuning overlay in the real match scene: the five quick taps in the
// top-right corner, what counts as one, its buttons, and the developer setting it needs.
#include <gtest/gtest.h>

#include "engine/services/settings.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "match/cheats.h"
#include "match/pelota.h"
#include "play_fixture.h"

namespace {

using match_test::kHeight;
using match_test::kWidth;

// open() must come first in each test, since it starts the match and finds the overlay that
// shown() reads. Taps and button presses go through the world's pointer input, not through calls
// on the overlay.
class CheatsOverlay : public match_test::PlayTest {
 protected:
  void open(bool developer = true) {
    // Stored before the kick-off, so that the setting is already there when the match starts.
    if (developer) services.settings().set(engine::setting::kDeveloper, "1");
    kickOff();
    cheats = engine::GameObject::find("CanvasPartido/Cheats")->getComponent<Cheats>();
    frame();
  }
  // A tap `in` pixels inside the corner (negative: outside), from the left and from the top.
  void tapCorner(float fromRight = 5, float fromTop = 5) {
    // Screen y grows upwards, so a distance from the top is taken off the height.
    const engine::Vector2 at{static_cast<float>(kWidth) - fromRight, static_cast<float>(kHeight) - fromTop};
    world.input().pointerDown(0, at);
    frame();
    world.input().pointerUp(0, at);
    frame();
  }
  void press(int button) {
    // The button's place is asked of the UI system, so the press goes where the layout really put
    // it.
    auto at =
        world.system<engine::UiSystem>().screenCenterOf("CanvasPartido/MenuCheats/Boton" + std::to_string(button));
    ASSERT_TRUE(at);
    world.input().pointerDown(0, *at);
    frame();
    world.input().pointerUp(0, *at);
    frame();
  }
  bool shown() { return cheats->menu->activeInHierarchy(); }
  Cheats* cheats = nullptr;
};

TEST_F(CheatsOverlay, FiveTapsWithinTwoSecondsOpenItAndFourThenALateFifthDoNot) {
  open();
  for (int i = 0; i < 4; ++i) {
    tapCorner();
    seconds(0.5);
  }
  seconds(0.46);
  tapCorner();  // 2.5 s after the first
  EXPECT_FALSE(shown());
  // Lets the earlier taps grow too old, so that the next five have to open the menu by themselves.
  seconds(3);
  for (int i = 0; i < 5; ++i) {
    tapCorner();
    seconds(0.4);
  }
  EXPECT_TRUE(shown()) << "five taps within 1.9 s";
}

TEST_F(CheatsOverlay, OnlyTapsThatBeginInsideTheSquareCount) {
  open();
  // The square's side is a tenth of the width in both directions, not a tenth of the height for
  // the vertical one.
  const float side = 0.1f * kWidth;
  for (int i = 0; i < 5; ++i) tapCorner(side + 1, 5);
  EXPECT_FALSE(shown()) << "a pixel further left";
  for (int i = 0; i < 5; ++i) tapCorner(5, side + 1);
  EXPECT_FALSE(shown()) << "a pixel lower";
  for (int i = 0; i < 5; ++i) {
    // The touch begins mid-screen and ends five pixels from both edges: where it went down
    // decides, not where it was lifted.
    world.input().pointerDown(0, {kWidth * 0.5f, kHeight * 0.5f});
    frame();
    world.input().pointerMove(0, {kWidth - 5.0f, kHeight - 5.0f});
    frame();
    world.input().pointerUp(0, {kWidth - 5.0f, kHeight - 5.0f});
    frame();
  }
  EXPECT_FALSE(shown()) << "a touch that moves into the corner";
  for (int i = 0; i < 5; ++i) tapCorner(side - 1, side - 1);
  EXPECT_TRUE(shown());
}

TEST_F(CheatsOverlay, ItsButtonsShowAndChangeTheShotWithoutBoundsAndCloseIt) {
  open();
  for (int i = 0; i < 5; ++i) tapCorner();
  ASSERT_TRUE(shown());
  // Strength moves by 10 and deviation by 1 a press: 5 + 10 - 10 - 10 = -5, and 0.5 + 1 - 1 - 1 =
  // -0.5. Both pass below zero unchecked.
  ball->fuerza = 5;
  ball->rangoPrecision = 0.5f;
  frame();
  EXPECT_EQ(cheats->fuerzaLabel->text(), "Fuerza Disparo: 5");
  press(2);
  EXPECT_EQ(ball->fuerza, 15);
  press(3);
  press(3);
  EXPECT_EQ(ball->fuerza, -5) << "no bound";
  press(5);
  EXPECT_FLOAT_EQ(ball->rangoPrecision, 1.5f);
  press(6);
  press(6);
  EXPECT_FLOAT_EQ(ball->rangoPrecision, -0.5f);
  frame();
  EXPECT_EQ(cheats->desviacionLabel->text(), "Desviación Disparo: -0.5");
  press(1);
  press(4);
  EXPECT_EQ(ball->fuerza, -5) << "showing a value changes nothing";
  press(0);
  EXPECT_FALSE(shown());
}

TEST_F(CheatsOverlay, WithoutTheDeveloperSettingTapsOpenNothing) {
  open(false);
  // The same five taps open the menu in the other tests, so only the absent setting can keep it
  // shut.
  for (int i = 0; i < 5; ++i) tapCorner();
  EXPECT_FALSE(shown());
}

}  // namespace
