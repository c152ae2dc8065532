// The menu's decorations: the buttons' shine and the background lines.
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "menu/animacion_fondo.h"
#include "menu/shine_anim.h"
#include "tests/support/world_test.h"

namespace {

// Runs the decorations alone on a bare canvas, with curves set by the test, so the expected values
// do not depend on the menu scene.
class MenuEffects : public test::WorldTest {
 protected:
  engine::GameObject& uiObject(const char* name) {
    auto& object = engine::GameObject::create(name, &canvas.transform());
    object.addComponent<engine::RectTransform>();
    return object;
  }
  // Built with the fixture itself, after the base class, so it is ready before a test body calls
  // uiObject.
  engine::GameObject& canvas = []() -> engine::GameObject& {
    auto& root = engine::GameObject::create("Canvas");
    root.addComponent<engine::RectTransform>();
    root.addComponent<engine::Canvas>();
    return root;
  }();
};

TEST_F(MenuEffects, AShineNeverStartsWhileHiddenAndStartsOnceShownAndDue) {
  engine::GameObject& button = uiObject("Brillo");
  button.addComponent<engine::Image>();
  auto& shine = button.addComponent<ShineAnim>();
  // Flat curves give the same value at any moment of the sweep, so the alpha of 0.5 checked later
  // does not depend on the exact frame.
  shine._alphaAnim = engine::AnimationCurve::constant(0, 1, 0.5f);
  shine._scaleAnim = engine::AnimationCurve::constant(0, 1, 1);
  shine.minTime = shine.maxTime = 1;
  shine.animSpeed = 2;
  frames(1);
  shine.HideShine();
  // Past the longest interval drawn when it was enabled (7 s).
  frames(400);
  EXPECT_FALSE(shine._active);
  shine.ShowShine();
  frame();
  EXPECT_TRUE(shine._active) << "the drawn second has long passed";
  frames(3);
  EXPECT_FLOAT_EQ(shine.shine->color.a, 0.5f);
  // Hiding clears the alpha at once, but the sweep stays active until it has run out.
  shine.HideShine();
  EXPECT_FLOAT_EQ(shine.shine->color.a, 0);
  frames(30);
  EXPECT_FALSE(shine._active) << "a running sweep plays to its end";
}

TEST_F(MenuEffects, TheLinesTurnAtTheirValuesAndACurveThatTurnsAtBothEndsStopsWithoutHangingAFrame) {
  auto& lines = uiObject("Fondo").addComponent<AnimacionFondo>();
  lines.linea1 = uiObject("Linea1").getComponent<engine::RectTransform>();
  lines.lineareves = uiObject("LineaReves").getComponent<engine::RectTransform>();
  lines.lineagorda = uiObject("LineaGorda").getComponent<engine::RectTransform>();
  lines.curvalinea1 = engine::AnimationCurve::linear(0, -100, 1, 800);
  lines.speedlinea1 = 2;
  // Never below 620 at its start nor below -25 at its end: the turn tests fail at both ends.
  lines.curvalineareves = engine::AnimationCurve::constant(0, 1, 300);
  lines.curvalineagorda = engine::AnimationCurve::linear(0, 1000, 1, -200);
  frames(1);
  // The curve runs from 1000 to -200, so -822 shows that the position is not simply the curve's
  // value.
  EXPECT_EQ(lines.lineagorda->transform().localPosition().y, -822);
  float highest = -1000;
  bool cameBack = false;
  for (int i = 0; i < 100; ++i) {
    frame();
    const float x = lines.linea1->transform().localPosition().x;
    highest = std::max(highest, x);
    // The line starts near -100, so being below 600 proves nothing by itself; it counts only once
    // the line has been at 700 or beyond.
    cameBack = cameBack || (highest >= 700 && x < 600);
  }
  EXPECT_GE(highest, 700);
  EXPECT_TRUE(cameBack) << "linea1 turned back at 700";
}

}  // namespace
