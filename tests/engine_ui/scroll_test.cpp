// Scroll views: dragging, clamping to the content's ends, inertia, clipping, and taps on
// buttons inside the list.
#include <cmath>

#include "engine/ui/button.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "ui_fixture.h"

namespace test {
namespace {

class ScrollTest : public UiTest {
 protected:
  // A 600 × 800 viewport in the middle of the screen (x 240..840, y 560..1360) holding a
  // list of 2000 units anchored at its top.
  ScrollTest() : root(canvas()) {
    auto& view = image("Viewport", root.transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 800}, {0, 0}});
    view.gameObject().addComponent<engine::RectMask>();
    content = &element("Content", view.transform(), {{0, 1}, {1, 1}, {0.5f, 1}, {0, 2000}, {0, 0}});
    scroll = &view.gameObject().addComponent<engine::ScrollRect>();
    scroll->content = content;
    frames();
  }
  float offset() const { return content->anchoredPosition().y; }
  // Drags until the content stops and returns the offset it came to rest at.
  float settle(int limit = 400) {
    for (int i = 0; i < limit && scroll->velocity().sqrMagnitude() > 0; ++i) frames();
    return offset();
  }
  engine::Canvas& root;
  engine::RectTransform* content = nullptr;
  engine::ScrollRect* scroll = nullptr;
};

TEST_F(ScrollTest, DragMovesTheContentWithTheFinger) {
  scroll->inertia = false;
  drag({540, 700}, {540, 1200}, 10);
  EXPECT_NEAR(offset(), 500, 0.01f);
  // At half the window size a finger's pixel is two canvas units.
  world.input().setScreen(540, 960, 160);
  frames();
  drag({270, 400}, {270, 500}, 10);
  EXPECT_NEAR(offset(), 700, 0.01f);
}

struct ClampCase {
  const char* name;
  float contentHeight;
  float dragBy;  // pixels, upwards positive
  float expected;
};

class Clamping : public ScrollTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(Clamping, ContentStaysInsideItsEnds) {
  const ClampCase& c = GetParam();
  content->setSizeDelta({0, c.contentHeight});
  frames();
  Vector2 from{540, c.dragBy > 0 ? 600.0f : 1300.0f};
  drag(from, from + Vector2{0, c.dragBy}, 20);
  EXPECT_NEAR(offset(), c.expected, 0.01f);
  EXPECT_NEAR(settle(), c.expected, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Ends, Clamping,
                         ::testing::Values(ClampCase{"PastTheTop", 2000, -600, 0},
                                           ClampCase{"PastTheBottom", 2000, 5000, 1200},
                                           ClampCase{"ShortListUpwards", 400, 500, 0},
                                           ClampCase{"ShortListDownwards", 400, -500, 0},
                                           ClampCase{"ExactFit", 800, 300, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollTest, FlickKeepsMovingAfterReleaseThenStops) {
  drag({540, 700}, {540, 1000}, 3);
  float released = offset();
  EXPECT_GT(scroll->velocity().y, 0);
  frames(5);
  EXPECT_GT(offset(), released);
  float rest = settle();
  EXPECT_EQ(scroll->velocity().y, 0);
  EXPECT_GT(rest, released);
  EXPECT_LE(rest, 1200);
  frames(5);
  EXPECT_EQ(offset(), rest);
}

TEST_F(ScrollTest, UnusableDecelerationStopsAtOnceInsteadOfPoisoningThePosition) {
  scroll->decelerationRate = std::nanf("");
  drag({540, 700}, {540, 1000}, 3);
  float released = offset();
  frames(3);
  EXPECT_FALSE(std::isnan(offset()));
  EXPECT_NEAR(offset(), released, 50);
  EXPECT_EQ(scroll->velocity().y, 0);
}

TEST_F(ScrollTest, InertiaStopsAtTheEnd) {
  content->setSizeDelta({0, 1000});
  frames();
  drag({540, 700}, {540, 1000}, 2);
  EXPECT_NEAR(settle(), 200, 0.01f);
  EXPECT_EQ(scroll->velocity().y, 0);
}

TEST_F(ScrollTest, ShrunkContentIsClampedBack) {
  scroll->inertia = false;
  drag({540, 600}, {540, 1300}, 10);
  ASSERT_NEAR(offset(), 700, 0.01f);
  content->setSizeDelta({0, 1000});
  frames();
  EXPECT_NEAR(offset(), 200, 0.01f);
}

TEST_F(ScrollTest, NormalizedPositionRunsFromTopToBottom) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  scroll->setVerticalNormalizedPosition(0);
  EXPECT_NEAR(offset(), 1200, 0.01f);
  scroll->setVerticalNormalizedPosition(0.25f);
  EXPECT_NEAR(offset(), 900, 0.01f);
  frames();
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4f);
}

TEST_F(ScrollTest, ContentIsClippedToTheViewport) {
  // Rows of 100 units down the list: rows 0..7 show in the viewport, row 12 is far below it.
  for (int row = 0; row < 20; ++row)
    image("Row" + std::to_string(row), content->transform(),
          {{0, 1}, {1, 1}, {0.5f, 1}, {0, 90}, {0, -100.0f * static_cast<float>(row)}});
  frames();
  int rows = 0;
  for (const engine::Quad2D& q : overlay()) {
    if (!q.hasClip) continue;  // the viewport itself
    ++rows;
    expectRect(q.clip, 240, 560, 600, 800);
  }
  EXPECT_EQ(rows, 8);
  ui().layout();
  EXPECT_EQ(ui().raycast({540, 500}), nullptr);  // row 8 lies there, under the clip
}

TEST_F(ScrollTest, TapOnAListButtonClicksButADragScrolls) {
  auto& row = image("Row", content->transform(), {{0, 1}, {1, 1}, {0.5f, 1}, {0, 200}, {0, 0}});
  int clicks = 0;
  row.gameObject().addComponent<engine::Button>().onClick.add([&] { ++clicks; });
  frames();
  tap({540, 1300});
  EXPECT_EQ(clicks, 1);
  scroll->inertia = false;
  drag({540, 1300}, {540, 1240}, 6);
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(offset(), 0, 0.01f);  // pulled down past the top: clamped
  drag({540, 1250}, {540, 1350}, 6);
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(offset(), 100, 0.01f);
}

}  // namespace
}  // namespace test
