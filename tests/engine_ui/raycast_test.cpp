// Hit testing: draw order, canvas groups, masks, sort order, and what reaches a button.
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace test {
namespace {

using engine::GameObject;

// Both squares span y 760 to 1160, with Back from x 240 to 640 and Front from x 440 to 840. The
// points below are chosen to fall in both, in Back alone, and in neither.
class RaycastTest : public UiTest {
 protected:
  RaycastTest() : root(canvas()) {
    // Two overlapping squares: Back is drawn first, Front over it.
    back = &image("Back", root.transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400}, {-100, 0}});
    front = &image("Front", root.transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400}, {100, 0}});
    frames();
  }
  // Lays out before casting, so a test can change the scene and ask at once, without running a
  // frame.
  GameObject* hitAt(Vector2 p) {
    ui().layout();
    return ui().raycast(p);
  }
  const Vector2 overlap{540, 960}, backOnly{360, 960}, nowhere{50, 50};
  engine::Canvas& root;
  engine::Image* back = nullptr;
  engine::Image* front = nullptr;
};

TEST_F(RaycastTest, LaterSiblingIsOnTop) {
  EXPECT_EQ(hitAt(overlap), &front->gameObject());
  EXPECT_EQ(hitAt(backOnly), &back->gameObject());
  EXPECT_EQ(hitAt(nowhere), nullptr);
  // Reordering the siblings is enough to swap which one is hit; nothing else about the two squares
  // changes.
  front->transform().setAsFirstSibling();
  EXPECT_EQ(hitAt(overlap), &back->gameObject());
}

// The change is a plain function pointer, which the lambdas below convert to because they capture
// nothing; each gets the front image as its argument.
struct PassThroughCase {
  const char* name;
  void (*change)(engine::Image& front);
};

class PassThrough : public RaycastTest, public ::testing::WithParamInterface<PassThroughCase> {};

// Each way of letting touches through must lead to the same result: the overlap, which Front
// normally takes, now belongs to Back.
TEST_P(PassThrough, TouchesReachWhatLiesBelow) {
  GetParam().change(*front);
  EXPECT_EQ(hitAt(overlap), &back->gameObject());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PassThrough,
    ::testing::Values(PassThroughCase{"GroupLetsThrough",
                                      [](engine::Image& f) {
                                        f.gameObject().addComponent<engine::CanvasGroup>().blocksRaycasts = false;
                                      }},
                      PassThroughCase{"ParentGroupLetsThrough",
                                      [](engine::Image& f) {
                                        auto& holder = GameObject::create("Holder", f.transform().parent());
                                        // This group sits on a parent and not on the graphic
                                        // itself, so the case covers the setting being inherited
                                        // down the hierarchy.
                                        holder.addComponent<engine::CanvasGroup>().blocksRaycasts = false;
                                        f.transform().setParent(&holder.transform());
                                        // A group below cannot take back what a group above let through.
                                        f.gameObject().addComponent<engine::CanvasGroup>().blocksRaycasts = true;
                                      }},
                      PassThroughCase{"NotARaycastTarget", [](engine::Image& f) { f.raycastTarget = false; }},
                      PassThroughCase{"ImageDisabled", [](engine::Image& f) { f.setEnabled(false); }},
                      PassThroughCase{"ObjectInactive", [](engine::Image& f) { f.gameObject().setActive(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Neither the graphic's own alpha nor its group's decides about hits, so a fully clear image can
// serve as a touch area. To let touches through, change raycastTarget or blocksRaycasts instead.
TEST_F(RaycastTest, InvisibleGraphicsStillBlock) {
  front->color.a = 0;
  front->gameObject().addComponent<engine::CanvasGroup>().alpha = 0;
  EXPECT_EQ(hitAt(overlap), &front->gameObject());
}

TEST_F(RaycastTest, MaskCutsOffHitsOutsideIt) {
  auto& window = image("Window", root.transform(), {{0, 0}, {0, 0}, {0, 0}, {200, 200}, {0, 0}});
  window.gameObject().addComponent<engine::RectMask>();
  auto& inside = image("Inside", window.transform(), {{0, 0}, {0, 0}, {0, 0}, {400, 100}, {0, 0}});
  // The point lies in both the window and its child, and the child wins because it is drawn over
  // its parent. The mask does not stop hits within its own rectangle.
  EXPECT_EQ(hitAt({100, 50}), &inside.gameObject());
  EXPECT_EQ(hitAt({300, 50}), nullptr);  // the child reaches there, but the mask does not
}

TEST_F(RaycastTest, HigherSortOrderCanvasIsOnTopWhateverItsAge) {
  auto& popup = canvas("Popup");
  // The popup is created later and covers the whole screen, so by age alone it would win. Its
  // order of -1 puts it below the first canvas, and 1 puts it above.
  popup.sortOrder = -1;
  auto& cover = image("Cover", popup.transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  EXPECT_EQ(hitAt(overlap), &front->gameObject());
  popup.sortOrder = 1;
  EXPECT_EQ(hitAt(overlap), &cover.gameObject());
}

TEST_F(RaycastTest, GroupAlphaMultipliesDownTheHierarchy) {
  root.gameObject().addComponent<engine::CanvasGroup>().alpha = 0.5f;
  front->gameObject().addComponent<engine::CanvasGroup>().alpha = 0.5f;
  front->color = {1, 0, 0, 0.8f};
  // Back is switched off so that the one quad left in the overlay is Front's.
  back->setEnabled(false);
  frames();
  ASSERT_EQ(overlay().size(), 1u);
  // The graphic's alpha and both groups multiply: 0.8 × 0.5 × 0.5 = 0.2. Red stays at 1, so the
  // colour is not multiplied by the alpha.
  EXPECT_NEAR(overlay()[0].color.a, 0.2f, 1e-5f);
  EXPECT_FLOAT_EQ(overlay()[0].color.r, 1);
  // A fully transparent graphic is not sent to the renderer at all.
  front->gameObject().getComponent<engine::CanvasGroup>()->alpha = 0;
  // The overlay holds what the last frames drew, so the new alpha shows there once another frame
  // has run.
  frames();
  EXPECT_TRUE(overlay().empty());
}

// A 300 × 120 button in the middle of the canvas, covering x 390 to 690 and y 900 to 1020. Its
// first listener counts the clicks, and some tests add a second one that destroys or hides things
// during the click.
class ButtonTest : public UiTest {
 protected:
  ButtonTest() : root(canvas()) {
    auto& picture = image("Play", root.transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 120}, {0, 0}});
    button = &picture.gameObject().addComponent<engine::Button>();
    button->onClick.add([this] { ++clicks; });
    graphic = &picture;
    frames();
  }
  const Vector2 centre{540, 960}, outside{540, 1200};
  engine::Canvas& root;
  engine::Button* button = nullptr;
  engine::Image* graphic = nullptr;
  int clicks = 0;
};

TEST_F(ButtonTest, TapClicksOnce) {
  tap(centre);
  EXPECT_EQ(clicks, 1);
  // Further frames without input must not repeat the click.
  frames(3);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ReleaseAwayFromTheButtonDoesNotClick) {
  press(centre);
  // What counts is where the pointer is when it is let go: leaving the button does not cancel the
  // press for good, but a release outside gives no click.
  moveTo(outside);
  release(outside);
  EXPECT_EQ(clicks, 0);
  // Coming back over it before letting go still counts.
  press(centre);
  moveTo(outside);
  moveTo(centre);
  release(centre);
  EXPECT_EQ(clicks, 1);
}

// The label fills the button and lies on top of it, so the touch meets the text first and has to
// be passed up to the button on its parent.
TEST_F(ButtonTest, TapOnAChildTextReachesTheButton) {
  auto& label = element("Text", graphic->transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  label.gameObject().addComponent<engine::Text>().setText("PLAY");
  tap(centre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, PressedTintShowsWhileHeldOverTheButton) {
  press(centre);
  EXPECT_EQ(graphic->tint(), button->pressedColor);
  moveTo(outside);
  // The press is still held here, yet the pressed tint goes as soon as the pointer leaves the
  // button.
  EXPECT_EQ(graphic->tint(), button->normalColor);
  release(outside);
  EXPECT_EQ(graphic->tint(), button->normalColor);
  EXPECT_EQ(graphic->color, engine::Color::white());  // the tint never touches the colour
}

TEST_F(ButtonTest, PressScaleShrinksTheDrawingWhileHeldButNotWhereItIsHit) {
  auto& label = element("Text", graphic->transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  label.gameObject().addComponent<engine::Image>().raycastTarget = false;
  button->pressScale = 0.95f;
  button->pressSeconds = 0.04f;  // two frames
  // Quad 0 is the button's own picture and quad 1 the label, drawn after it as its child.
  auto drawnWidth = [&](size_t quad) { return overlay()[quad].corners[1].x - overlay()[quad].corners[0].x; };
  press(centre);
  frames(2);
  EXPECT_FLOAT_EQ(button->drawnScale(), 0.95f);
  EXPECT_NEAR(drawnWidth(0), 300 * 0.95f, 0.01f);
  EXPECT_NEAR(drawnWidth(1), 300 * 0.95f, 0.01f);  // what lies on it shrinks with it
  // Opposite corners add up to twice the middle, so this holds only if the button shrinks about
  // its centre.
  expectNear(overlay()[0].corners[0] + overlay()[0].corners[2], centre * 2);
  // Let go near the edge, outside the drawn but inside the full rectangle: still a click.
  release({540 + 148, 960});
  // The drawn width is 285, so its right edge is at 540 + 142.5 = 682.5. The release at x 688 lies
  // beyond that but within the full edge at 690.
  EXPECT_EQ(clicks, 1);
  // Letting go does not snap the size back: the scale is still below 1 here and reaches it over
  // the next two frames.
  EXPECT_LT(button->drawnScale(), 1);
  frames(2);
  EXPECT_FLOAT_EQ(button->drawnScale(), 1);
  // Hidden while pressed, it comes back at full size.
  press(centre);
  frames(2);
  graphic->gameObject().setActive(false);
  graphic->gameObject().setActive(true);
  // No frame runs between hiding and this check, so the scale is reset by the switching itself and
  // not by the animation.
  EXPECT_FLOAT_EQ(button->drawnScale(), 1);
}

TEST_F(ButtonTest, NotInteractableButtonsSwallowTouches) {
  // A button lying under the disabled one must not get the touch either.
  auto& below = image("Below", root.transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  // As first sibling the full-screen button lies under the one being tested, so it would take the
  // tap if the disabled button let it through.
  below.transform().setAsFirstSibling();
  int belowClicks = 0;
  below.gameObject().addComponent<engine::Button>().onClick.add([&] { ++belowClicks; });

  button->interactable = false;
  tap(centre);
  EXPECT_EQ(graphic->tint(), button->disabledColor);
  // A click made by code is refused as well, so the flag guards the click itself and not just the
  // touch.
  button->click();
  button->interactable = true;
  // The button's own flag is back on, so it is now the group alone that blocks it. Either one is
  // enough to refuse a click, and both must allow it.
  graphic->gameObject().addComponent<engine::CanvasGroup>().interactable = false;
  tap(centre);
  button->click();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(belowClicks, 0);
  graphic->gameObject().getComponent<engine::CanvasGroup>()->interactable = true;
  tap(centre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ListenerThatDestroysItsButtonAtOnce) {
  // The object goes while its button is still calling the listeners, so the click code must not
  // touch the button or its graphic afterwards. The later tap lands where the button was and must
  // find nothing.
  button->onClick.add([this] { world.destroyNow(graphic->gameObject()); });
  tap(centre);
  EXPECT_EQ(clicks, 1);
  frames(2);
  tap(centre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ListenerThatDestroysTheGraphicAndTheButtonAtOnce) {
  // Here the two components are destroyed one by one and their object stays alive. The graphic
  // goes first, so for a moment the button exists without the picture it tints.
  button->onClick.add([this] {
    world.destroyNow(*graphic);
    world.destroyNow(*button);
  });
  tap(centre);
  EXPECT_EQ(clicks, 1);
  tap(centre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ListenerThatHidesItsPanelEndsThePress) {
  // The canvas is hidden in the middle of the click, and a frame passes before it is shown again.
  // No press may be left over from that: the second tap has to start afresh and give exactly one
  // more click.
  button->onClick.add([this] { root.gameObject().setActive(false); });
  tap(centre);
  frames();
  root.gameObject().setActive(true);
  tap(centre);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, TwoFingersPressTwoButtons) {
  auto& other = image("Other", root.transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 120}, {0, 400}});
  int otherClicks = 0;
  other.gameObject().addComponent<engine::Button>().onClick.add([&] { ++otherClicks; });
  // Both pointers go down before a frame runs, so one update has to start two presses. Each is
  // tracked under its own pointer number, and both releases, again within one frame, click their
  // own button once.
  world.input().pointerDown(0, centre);
  world.input().pointerDown(1, {540, 1360});
  frames();
  world.input().pointerUp(0, centre);
  world.input().pointerUp(1, {540, 1360});
  frames();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(otherClicks, 1);
}

}  // namespace
}  // namespace test
