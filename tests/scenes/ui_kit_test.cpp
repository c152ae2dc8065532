// The UI kit's builders: buttons by role, cards with their shadow, texts in the kit's
// styles that fit their boxes, counters, pop-ups that take every touch, a panel's entrance,
// and the test-support walk that reports a text overflowing its box.
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "scenes/ui_builder.h"
#include "tests/engine_ui/ui_fixture.h"
#include "tests/support/text_fit.h"

namespace test {
namespace {

namespace ui = scenes::ui;

// Each test gets its own canvas with a background already on it, so widgets are built under
// `screen` and the background comes first in what is drawn. Button handlers that capture `this`
// count into `clicks`.
class UiKitTest : public UiTest {
 protected:
  UiKitTest() : screen(ui::canvas("Canvas")) { ui::background(screen); }
  // Follows both lookups without a check, so it is only for components whose builder made a child
  // called "Text" that carries a Text.
  engine::Text& textOf(engine::Component& c) {
    return *c.gameObject().transform().find("Text")->gameObject().getComponent<engine::Text>();
  }
  // Labels look for the game manager to localise their key; there is none here.
  engine::LogCapture noGameManager;
  // Members are built in the order they are declared, so the log capture above is in place before
  // the constructor makes this canvas. Declared first, the canvas would be made before anything is
  // captured.
  engine::Transform& screen;
  int clicks = 0;
};

// `pressed` is the colour seen while the button is held, not the tint the button stores.
struct RoleCase {
  ui::ButtonRole role;
  engine::Color color, pressed;
};

// UiKitTest already brings in GoogleTest's Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class ButtonRoles : public UiKitTest, public ::testing::WithParamInterface<RoleCase> {};

TEST_P(ButtonRoles, RoundedInTheRoleColourPressedColourWhileHeld) {
  const RoleCase& c = GetParam();
  // The box asks for a height of 100, but the height is checked against the kit's own constant.
  engine::Button& button =
      ui::button("Boton", screen, {{0.5f, 0.5f}, {600, 100}, {0, 0}}, c.role, "Jugar", [this] { ++clicks; });
  auto* image = button.gameObject().getComponent<engine::Image>();
  EXPECT_EQ(image->color, c.color);
  EXPECT_EQ(image->type, engine::Image::Type::Sliced);
  EXPECT_EQ(button.gameObject().getComponent<engine::RectTransform>()->sizeDelta().y, ui::kButtonHeight);
  // The pressed colour is a tint multiplied into the image's colour, so the product is compared
  // with the role's pressed colour, with a small tolerance for float rounding.
  const engine::Color held = image->color * button.pressedColor;
  EXPECT_NEAR(held.r, c.pressed.r, 1e-4f);
  EXPECT_NEAR(held.b, c.pressed.b, 1e-4f);
  EXPECT_FLOAT_EQ(button.pressScale, 0.95f);
  engine::Text& label = textOf(button);
  EXPECT_EQ(label.fontSize, 48);
  EXPECT_EQ(label.fontStyle, engine::FontStyle::Bold);
  EXPECT_EQ(label.alignment, engine::TextAlignment::MiddleCenter);
  // The button's box has its anchor at the middle of the screen, (540, 960), with no offset, so
  // this tap lands on it.
  tap({540, 960});
  EXPECT_EQ(clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(Roles, ButtonRoles,
                         ::testing::Values(RoleCase{ui::ButtonRole::Primary, ui::kPrimary, ui::kPrimaryPressed},
                                           RoleCase{ui::ButtonRole::Secondary, ui::kSecondary, ui::kSecondaryPressed},
                                           RoleCase{ui::ButtonRole::Destructive, ui::kDestructive,
                                                    ui::kDestructivePressed}));

TEST_F(UiKitTest, ALongLabelStepsDownUntilItFits) {
  // Half the width of a screen's column; without a game manager the key itself shows.
  engine::Button& button =
      ui::primaryButton("Boton", screen, {{0.5f, 0.5f}, {480, 140}, {0, 0}}, "DATENSCHUTZERKLÄRUNG", [] {});
  // fontSize is the size asked for and shownFontSize the one chosen to fit: it must have dropped
  // below 48 without going under the kit's minimum.
  engine::Text& label = textOf(button);
  EXPECT_TRUE(label.fitsItsBox());
  EXPECT_LT(label.shownFontSize(), 48);
  EXPECT_GE(label.shownFontSize(), ui::kButtonTextMinSize);
  EXPECT_TRUE(allTextsFit(world));
}

TEST_F(UiKitTest, CardIsDrawnOverItsShadow) {
  ui::card("Tarjeta", screen, {{0.5f, 0.5f}, {800, 400}, {0, 0}});
  // The overlay's quads are read only after a frame has been run with the card in place.
  frames();
  // The background, then nine pieces of shadow and nine of card.
  ASSERT_EQ(overlay().size(), 19u);
  // Quads come in drawing order: index 0 is the background, 1 to 9 the shadow and 10 to 18 the
  // card, so these are the first piece of each. A shadow listed after the card would cover it.
  const engine::Quad2D& shadow = overlay()[1];
  const engine::Quad2D& card = overlay()[10];
  EXPECT_EQ(shadow.color, ui::kShadow);
  EXPECT_EQ(card.color, ui::kCard);
  // Corner 0 has the smallest x and y: 540 - 800/2 = 140 and 960 - 400/2 = 760. The shadow's
  // starts further out by the spread on both axes, and by the drop as well in y.
  expectNear(card.corners[0], {140, 760});
  expectNear(shadow.corners[0], {140 - ui::kShadowSpread, 760 - ui::kShadowSpread - ui::kShadowDrop});
}

TEST_F(UiKitTest, TextsTakeTheKitsStyles) {
  // The texts are held by reference, so the array's initialisers build the three widgets on the
  // canvas and the loop reads those same widgets.
  struct Case {
    engine::Text& text;
    int size;
    engine::Color color;
    engine::FontStyle style;
  } cases[] = {
      {ui::title("Titulo", screen, {{0.5f, 0.8f}, {900, 120}, {0, 0}}, "Titulo"), 64, ui::kGold,
       engine::FontStyle::Bold},
      {ui::bodyText("Texto", screen, {{0.5f, 0.5f}, {900, 300}, {0, 0}}, "Texto"), 40, ui::kText,
       engine::FontStyle::Regular},
      {ui::smallPrint("Nota", screen, {{0.5f, 0.2f}, {900, 80}, {0, 0}}, "Nota"), 32, ui::kTextSecondary,
       engine::FontStyle::Regular},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.text.fontSize, c.size) << c.text.text();
    EXPECT_EQ(c.text.color, c.color) << c.text.text();
    EXPECT_EQ(c.text.fontStyle, c.style) << c.text.text();
    EXPECT_TRUE(c.text.bestFit) << c.text.text();
  }
}

TEST_F(UiKitTest, CountersShowAnIconAndANumberThatFits) {
  struct Case {
    // The builder returns the number's Text, so the icon has to be reached through the parent they
    // share.
    engine::Text& number;
    const char* icon;
  } cases[] = {{ui::coinCounter("Monedas", screen, {{0.3f, 0.9f}, ui::kCounterSize, {0, 0}}), "moneda"},
               {ui::energyCounter("Energia", screen, {{0.7f, 0.9f}, ui::kCounterSize, {0, 0}}), "energia"}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.number.text(), "0");
    EXPECT_EQ(c.number.gameObject().name(), "Valor");
    engine::Transform* icon = c.number.transform().parent()->find("Icono");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->gameObject().getComponent<engine::Image>()->sprite.texture->name(), c.icon);
    // Seven digits are put in both counters before the walk at the end, which therefore measures
    // the long number and not the initial "0".
    c.number.setText("9999999");
  }
  EXPECT_TRUE(allTextsFit(world));
}

TEST_F(UiKitTest, ALazyIconIsPaintedOnceWhenFirstShownAndKeepsAPictureSetBefore) {
  int paints = 0;
  // All the icons share this painter, so `paints` is the total over them and any extra painting
  // shows up in it.
  auto painter = [&paints] {
    ++paints;
    return std::make_shared<engine::Texture>(4, 4, "pintado");
  };
  engine::GameObject& hidden = ui::element("Oculto", screen, {{0.5f, 0.5f}, {400, 400}, {0, 0}}).gameObject();
  // The parent has to be hidden before the icons are built: under a visible parent an icon is
  // painted at once, as the last case shows, and there would be no time to set a picture first.
  hidden.setActive(false);
  engine::Image& icon = ui::lazyIcon("Icono", hidden.transform(), {{0.5f, 0.5f}, {100, 100}, {0, 0}}, painter);
  engine::Image& preset = ui::lazyIcon("Fijado", hidden.transform(), {{0.5f, 0.5f}, {100, 100}, {0, 0}}, painter);
  preset.sprite.texture = std::make_shared<engine::Texture>(4, 4, "fijado");
  EXPECT_FALSE(icon.sprite.texture);
  EXPECT_EQ(paints, 0) << "nothing painted while hidden";

  // Two icons appear here but the count ends at 1: the first is painted, and the one that already
  // has a picture never calls the painter.
  hidden.setActive(true);
  ASSERT_TRUE(icon.sprite.texture);
  EXPECT_EQ(icon.sprite.texture->name(), "pintado");
  EXPECT_EQ(preset.sprite.texture->name(), "fijado") << "a picture set before the first show stays";
  hidden.setActive(false);
  hidden.setActive(true);
  EXPECT_EQ(paints, 1) << "painted once";

  ui::lazyIcon("Visible", screen, {{0.5f, 0.5f}, {100, 100}, {0, 0}}, painter);
  EXPECT_EQ(paints, 2) << "shown at once, painted at once";
}

TEST_F(UiKitTest, PopUpBackdropTakesTheTouchesMeantForWhatIsBehind) {
  ui::primaryButton("Detras", screen, {{0.5f, 0.5f}, {600, 140}, {0, 0}}, "", [this] { ++clicks; });
  ui::Modal popUp = ui::modal("Aviso", screen, "Caja", {800, 500});
  // With the backdrop hidden, the first tap falls above the button and the second on it, giving
  // one click. This proves the button works, so the unchanged count after the same two taps below
  // is due to the backdrop.
  popUp.backdrop.gameObject().setActive(false);
  tap({540, 1400});
  tap({540, 960});
  EXPECT_EQ(clicks, 1);
  popUp.backdrop.gameObject().setActive(true);
  tap({540, 1400});
  tap({540, 960});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(popUp.card.gameObject().name(), "Caja");
}

TEST_F(UiKitTest, SwitchFillsAndMovesItsHandleInsideTheTrack) {
  engine::Slider& toggle = ui::toggleSlider("Sonido", screen, {{0.5f, 0.5f}, {260, 90}, {0, 0}});
  // Both ends are tried because that is where a handle would stick out of the track. The fill is
  // the track's width times the value: nothing at 0, the whole track at 1.
  for (float value : {0.0f, 1.0f}) {
    toggle.setValue(value);
    frames();
    const engine::Rect2D track = toggle.gameObject().getComponent<engine::RectTransform>()->screenRect();
    const engine::Rect2D handle = toggle.handleRect->screenRect();
    EXPECT_GE(handle.x, track.x) << value;
    EXPECT_LE(handle.x + handle.width, track.x + track.width) << value;
    EXPECT_NEAR(toggle.fillRect->screenRect().width, track.width * value, 0.01f);
  }
}

TEST_F(UiKitTest, PanelFadesInAndItsCardRisesEachTimeItIsShown) {
  ui::Modal panel = ui::modal("Opciones", screen, "Panel", {800, 600});
  ui::PanelEntrance& motion = ui::entrance(panel.backdrop.gameObject(), panel.card.rectTransform());
  auto* group = panel.backdrop.gameObject().getComponent<engine::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  auto cardY = [&] { return panel.card.rectTransform()->anchoredPosition().y; };
  // The second pass proves the entrance starts over, from nearly clear and low, instead of staying
  // where the first one ended.
  for (int showing = 0; showing < 2; ++showing) {
    panel.backdrop.gameObject().setActive(true);
    frames();
    EXPECT_LT(group->alpha, 0.3f);
    EXPECT_LT(cardY(), -ui::kPanelSlide * 0.7f);
    frames(5);  // 0.12 s of 0.25: eased, more than half way
    EXPECT_GT(group->alpha, 0.6f);
    EXPECT_LT(group->alpha, 1);
    // One, five and ten frames make sixteen; at 0.02 s each that is 0.32 s, past the 0.25 s of the
    // entrance, so alpha and position must be exactly at their ends.
    frames(10);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_FLOAT_EQ(cardY(), 0);
    // Hidden halfway through its next entrance, it starts from its own place again.
    panel.backdrop.gameObject().setActive(false);
    panel.backdrop.gameObject().setActive(true);
    frames(2);
    // Two frames are 0.04 s, so the card is still on its way up when it is hidden. Hiding must put
    // it back at 0, or the next entrance would take the halfway position as its resting place.
    panel.backdrop.gameObject().setActive(false);
    EXPECT_FLOAT_EQ(cardY(), 0);
  }
  EXPECT_FLOAT_EQ(motion.seconds, ui::kPanelEntranceSeconds);
}

TEST_F(UiKitTest, TextWalkNamesEachTextThatOverflows) {
  engine::RectTransform& box = ui::element("Caja", screen, {{0.5f, 0.5f}, {300, 200}, {0, 0}});
  ui::text("Cabe", box.transform(), {{0.5f, 0.5f}, {300, 100}, {0, 0}}, "SI", {40});
  ui::TextStyle rigid{40};
  // Without best fit the text stays at size 40. Its 20 letters would have 120 / 20 = 6 units each,
  // so it must overflow, while the short text beside it fits and must not be listed.
  rigid.bestFit = false;
  ui::text("NoCabe", box.transform(), {{0.5f, 0.5f}, {120, 50}, {0, 0}}, "DATENSCHUTZERKLÄRUNG", rigid);
  const std::vector<TextOverflow> found = overflowingTexts(world);
  ASSERT_EQ(found.size(), 1u);
  // The path runs from the canvas down to the text's own object, which tells apart texts of the
  // same name in different panels.
  EXPECT_EQ(found[0].path, "Canvas/Caja/NoCabe");
  EXPECT_EQ(found[0].text, "DATENSCHUTZERKLÄRUNG");
  EXPECT_FALSE(allTextsFit(world));
}

}  // namespace
}  // namespace test
