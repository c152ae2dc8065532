// Sliders: values from touches, bounds, whole numbers, and the fill and handle that show them.
#include <vector>

#include "engine/ui/slider.h"
#include "ui_fixture.h"

namespace test {
namespace {

// Drives a slider through simulated taps and drags and through its setters, then checks the value,
// the listener calls and the rectangles of the fill and handle. The fixture builds a 0 to 1 slider
// that starts at 0, and a listener appends each notified value to `heard`, so tests can check how
// often a change was announced as well as where it ended. Touch positions come from `at`, which
// turns a share of the track into screen pixels. The parameterized suite reuses the same fixture
// for the limits on set values.
class SliderTest : public UiTest {
 protected:
  // A 1000 × 40 slider from x 40 to 1040, with a fill area and a handle area as children.
  SliderTest() : root(canvas()) {
    auto& track =
        image("SliderMusic", root.transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {1000, 40}, {0, 0}});
    slider = &track.gameObject().addComponent<engine::Slider>();
    auto& fillArea = element("Fill Area", track.transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    // Both anchors start at x 0 with no size of its own, so the fill's width comes only from the
    // anchor the slider moves.
    fill = &element("Fill", fillArea.transform(), {{0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    fill->gameObject().addComponent<engine::Image>();
    auto& handleArea = element("Handle Slide Area", track.transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    handle = &element("Handle", handleArea.transform(), {{0, 0}, {0, 1}, {0.5f, 0.5f}, {40, 0}, {0, 0}});
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->onValueChanged.add([this](float v) { heard.push_back(v); });
    frames();
  }
  // The share is not clamped: 0.25 gives x 290, while 1.4 gives x 1440, past the track's end,
  // which the drag test relies on.
  Vector2 at(float share) const { return {40 + 1000 * share, 960}; }
  engine::Canvas& root;
  engine::Slider* slider = nullptr;
  engine::RectTransform* fill = nullptr;
  engine::RectTransform* handle = nullptr;
  std::vector<float> heard;
};

TEST_F(SliderTest, PressSetsTheValueUnderTheFinger) {
  tap(at(0.25f));
  EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
  frames();
  EXPECT_NEAR(fill->anchorMax().x, 0.25f, 1e-4f);
  expectNear(handle->screenCenter(), at(0.25f), 0.05f);
}

// The value is set while the slider has no parts, so the fill must catch up later. At 0.5 it
// covers half of the 1000 track, and the 300 offset puts its lower edge at 960 + 300 - 20 = 1240.
TEST_F(SliderTest, PartsAssignedAfterCreationShowTheValueAtOnce) {
  auto& track = image("SliderVfx", root.transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {1000, 40}, {0, 300}});
  auto& late = track.gameObject().addComponent<engine::Slider>();
  late.setValue(0.5f);
  auto& lateFill = element("Fill", track.transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  late.fillRect = lateFill;
  frames();
  expectRect(lateFill.screenRect(), 40, 1240, 500, 40);
}

// A zero z scale makes the transform impossible to invert in three dimensions, yet a touch must
// still map to a place along x.
TEST_F(SliderTest, FlatScaleAlongZStillTakesTouches) {
  slider->transform().setLocalScale({1, 1, 0});
  frames();
  tap(at(0.75f));
  EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
}

TEST_F(SliderTest, DragFollowsAndStopsAtTheEnds) {
  drag(at(0.5f), at(1.4f), 10);
  EXPECT_FLOAT_EQ(slider->value(), 1);
  drag(at(0.5f), at(-0.4f), 10);
  EXPECT_FLOAT_EQ(slider->value(), 0);
}

// An on/off switch: a tap turns it over wherever it lands, its knob included.
TEST_F(SliderTest, ATapTurnsATwoPositionSliderOverWhereverItLands) {
  slider->setWholeNumbers(true);
  // From 0, each tap flips the value even where the finger lies on the current end: the first, at
  // share 0, gives 1, and the second, at share 1, gives 0.
  for (float share : {0.0f, 1.0f, 0.7f, 0.7f, 0.3f, 0.3f}) tap(at(share));
  EXPECT_EQ(heard, (std::vector<float>{1, 0, 1, 0, 1, 0}));
  slider->setRange(1, 0);
  tap(at(0.5f));
  EXPECT_EQ(slider->value(), 1) << "the bounds in either order";
}

// A drag sets it where the finger goes, as on any slider, and never turns it over as well.
TEST_F(SliderTest, ADragMovesATwoPositionSliderToTheNearerEnd) {
  slider->setWholeNumbers(true);
  drag(at(0.1f), at(0.9f), 10);
  EXPECT_EQ(slider->value(), 1);
  // Share 0.7 still rounds to 1, so nothing changes; a flip on release would leave 0 here and add
  // entries to `heard`.
  drag(at(0.9f), at(0.7f), 10);
  EXPECT_EQ(slider->value(), 1);
  drag(at(0.8f), at(0.1f), 10);
  EXPECT_EQ(slider->value(), 0);
  EXPECT_EQ(heard, (std::vector<float>{1, 0}));
}

TEST_F(SliderTest, ASliderOfMorePositionsStillTakesTheValueUnderATap) {
  slider->setRange(0, 2);
  slider->setWholeNumbers(true);
  // 0.8 of the range 0 to 2 is 1.6, which rounds to 2. The second tap must leave it there, since
  // only two-position sliders flip.
  tap(at(0.8f));
  EXPECT_EQ(slider->value(), 2);
  tap(at(0.8f));
  EXPECT_EQ(slider->value(), 2);
}

struct ValueCase {
  const char* name;
  float min, max;
  bool whole;
  float set;
  float expected;
};

class Values : public SliderTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(Values, SetValueIsConstrained) {
  const ValueCase& c = GetParam();
  slider->setRange(c.min, c.max);
  slider->setWholeNumbers(c.whole);
  slider->setValue(c.set);
  EXPECT_FLOAT_EQ(slider->value(), c.expected);
}

// The reversed range still clamps 12 to the larger bound, 10. The NaN case uses a minimum of 2 so
// that falling back to the minimum can be told from falling back to zero.
INSTANTIATE_TEST_SUITE_P(Cases, Values,
                         ::testing::Values(ValueCase{"Inside", 0, 10, false, 2.5f, 2.5f},
                                           ValueCase{"BelowMin", 0, 10, false, -3, 0},
                                           ValueCase{"AboveMax", 0, 10, false, 12, 10},
                                           ValueCase{"Rounded", 0, 10, true, 2.6f, 3},
                                           ValueCase{"ReversedRange", 10, 0, false, 12, 10},
                                           ValueCase{"NotANumber", 2, 10, false, std::nanf(""), 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SliderTest, ListenersHearOnlyRealChanges) {
  slider->setValue(1);
  slider->setValue(1);
  slider->setValue(5);  // clamped to 1: no change
  // Changes the value from 1 to 0 but must leave no entry in `heard`.
  slider->setValueWithoutNotify(0);
  EXPECT_EQ(heard, (std::vector<float>{1}));
  EXPECT_FLOAT_EQ(slider->value(), 0);
}

TEST_F(SliderTest, NotInteractableSliderIgnoresTouches) {
  slider->interactable = false;
  tap(at(0.8f));
  EXPECT_FLOAT_EQ(slider->value(), 0);
  slider->setValue(0.5f);  // code still sets it
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
}

}  // namespace
}  // namespace test
