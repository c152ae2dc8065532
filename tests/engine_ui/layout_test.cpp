// Rect layout: anchors, pivots, sizes and canvas scaling at several window sizes.
#include <cmath>

#include "ui_fixture.h"

namespace test {
namespace {

using engine::Rect2D;

// One placement on one screen. A match of 0 scales the canvas by the width ratio and 1 by the
// height ratio; the expected rectangle is in pixels, with its origin at the bottom left.
struct LayoutCase {
  const char* name;
  Placement placement;
  int screenWidth, screenHeight;
  float match;
  Rect2D expected;  // on the screen
};

class LayoutCases : public UiTest, public ::testing::WithParamInterface<LayoutCase> {};

// The values are the lower and upper anchors, the pivot, the size and the position, in canvas
// units. Where both anchors coincide, the size is the element's own size.
const Placement kBottomLeft{{0, 0}, {0, 0}, {0, 0}, {200, 100}, {10, 20}};
// The pivot is the top right corner, so negative offsets move inwards. On 1080 × 1920 it lies at
// (1070, 1900), and taking off the size gives a lower-left corner at (870, 1800).
const Placement kTopRight{{1, 1}, {1, 1}, {1, 1}, {200, 100}, {-10, -20}};
// Between separate anchors the size is added to the span they enclose: 1080 - 40 = 1040 wide and
// 1920 - 60 = 1860 high, leaving margins of 20 and 30.
const Placement kStretched{{0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -60}, {0, 0}};
const Placement kCentred{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 200}, {0, 550}};
// Stretched along x but fixed along y: the width follows the canvas while the height stays 150
// units, hanging from the top edge.
const Placement kTopBar{{0, 1}, {1, 1}, {0.5f, 1}, {0, 150}, {0, 0}};

TEST_P(LayoutCases, ElementLandsOnTheExpectedScreenRectangle) {
  const LayoutCase& c = GetParam();
  world.input().setScreen(c.screenWidth, c.screenHeight, 160);
  auto& root = canvas();
  // The match has to be set before the frames run, as they compute the canvas scale that the
  // rectangle below depends on.
  root.matchWidthOrHeight = c.match;
  auto& rect = element("Element", root.transform(), c.placement);
  frames();
  Rect2D r = rect.screenRect();
  expectRect(r, c.expected.x, c.expected.y, c.expected.width, c.expected.height);
  // The anchored position is what the scene asked for, whatever the screen.
  expectNear(rect.anchoredPosition(), c.placement.position);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, LayoutCases,
    ::testing::Values(LayoutCase{"BottomLeftAtReference", kBottomLeft, 1080, 1920, 0, {10, 20, 200, 100}},
                      LayoutCase{"BottomLeftAtHalf", kBottomLeft, 540, 960, 0, {5, 10, 100, 50}},
                      LayoutCase{"TopRightAtReference", kTopRight, 1080, 1920, 0, {870, 1800, 200, 100}},
                      LayoutCase{"TopRightAtHalf", kTopRight, 540, 960, 0, {435, 900, 100, 50}},
                      LayoutCase{"StretchedAtReference", kStretched, 1080, 1920, 0, {20, 30, 1040, 1860}},
                      LayoutCase{"StretchedAtHalf", kStretched, 540, 960, 0, {10, 15, 520, 930}},
                      LayoutCase{"CentredAtHalf", kCentred, 540, 960, 0, {195, 705, 150, 100}},
                      LayoutCase{"TopBarAtHalf", kTopBar, 540, 960, 0, {0, 885, 540, 75}},
                      // A taller phone: matching the width keeps the scale and adds height...
                      LayoutCase{"TopRightTallMatchWidth", kTopRight, 1080, 2400, 0, {870, 2280, 200, 100}},
                      // ...matching the height scales by 2400 / 1920 and narrows the canvas.
                      LayoutCase{"TopRightTallMatchHeight", kTopRight, 1080, 2400, 1, {817.5f, 2250, 250, 125}},
                      LayoutCase{"StretchedTallMatchHeight", kStretched, 1080, 2400, 1, {25, 37.5f, 1030, 2325}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CanvasScale, BlendsWidthAndHeightInLogSpace) {
  const Vector2 reference{1080, 1920};
  EXPECT_FLOAT_EQ(engine::Canvas::scaleFactorFor({540, 960}, reference, 0), 0.5f);
  EXPECT_FLOAT_EQ(engine::Canvas::scaleFactorFor({540, 960}, reference, 1), 0.5f);
  EXPECT_FLOAT_EQ(engine::Canvas::scaleFactorFor({1080, 2400}, reference, 1), 1.25f);
  // The ratios are 1 and 1.25. Halfway in log space is their geometric mean, about 1.118; a linear
  // blend would give 1.125 and fail the tolerance.
  EXPECT_NEAR(engine::Canvas::scaleFactorFor({1080, 2400}, reference, 0.5f), std::sqrt(1.25f), 1e-5f);
  // Degenerate sizes fall back to no scaling instead of dividing by zero.
  EXPECT_FLOAT_EQ(engine::Canvas::scaleFactorFor({0, 960}, reference, 0), 1);
  EXPECT_FLOAT_EQ(engine::Canvas::scaleFactorFor({540, 960}, {0, 0}, 0), 1);
  EXPECT_FLOAT_EQ(engine::Canvas::scaleFactorFor({540, 960}, {std::nanf(""), 1920}, 0), 1);
  // Both ratios are 0.5 here, so any finite weight gives 0.5; the check is that a NaN match does
  // not spread into the scale.
  EXPECT_FLOAT_EQ(engine::Canvas::scaleFactorFor({540, 960}, reference, std::nanf("")), 0.5f);
}

TEST_F(UiTest, ResizingTheWindowKeepsAnchoredPositions) {
  auto& root = canvas();
  auto& corner = element("Corner", root.transform(), kTopRight);
  frames();
  world.input().setScreen(540, 960, 160);
  frames();
  expectRect(corner.screenRect(), 435, 900, 100, 50);
  expectNear(corner.anchoredPosition(), {-10, -20});
  // Going back to the first size must restore the first rectangle exactly, which shows that no
  // error builds up from one resize to the next.
  world.input().setScreen(1080, 1920, 160);
  frames();
  expectRect(corner.screenRect(), 870, 1800, 200, 100);
}

TEST_F(UiTest, WorldPositionsOfUiObjectsArePixels) {
  auto& root = canvas();
  world.input().setScreen(540, 960, 160);
  auto& rect = element("Element", root.transform(), kBottomLeft);
  frames();
  // The pivot is the bottom left corner, 10 and 20 units from the canvas corner; at half scale the
  // transform reports it at pixel (5, 10).
  engine::Vector3 pivot = rect.transform().position();
  EXPECT_NEAR(pivot.x, 5, 0.01f);
  EXPECT_NEAR(pivot.y, 10, 0.01f);
}

TEST_F(UiTest, LocalPositionPlacesThePivotFromTheParentsPivot) {
  auto& root = canvas();
  auto& rect = element("Button", root.transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {}});
  // The position is set through the transform before any layout has run, and the layout must take
  // it over rather than overwrite it. The canvas pivot is its centre, so y is 960 + 550 = 1510. As
  // the anchors are at the centre too, the anchored position comes out equal to the local one.
  rect.transform().setLocalPosition({0, 550, 0});
  frames();
  expectNear(rect.screenCenter(), {540, 1510});
  expectNear(rect.anchoredPosition(), {0, 550});
}

TEST_F(UiTest, ChangingAnchorsKeepsTheAnchoredPosition) {
  auto& root = canvas();
  auto& rect = element("Element", root.transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {30, 40}});
  // The offset is kept and the place on the screen is not: (30, 40) is now measured from the
  // bottom left corner, so the centre moves from (570, 1000) to (30, 40).
  rect.setAnchors({0, 0}, {0, 0});
  frames();
  expectNear(rect.anchoredPosition(), {30, 40});
  expectNear(rect.screenCenter(), {30, 40});
}

TEST_F(UiTest, ScaleAndRotationComeFromTheTransform) {
  auto& root = canvas();
  auto& rect = element("Element", root.transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {}});
  rect.transform().setLocalScale({2, 2, 1});
  frames();
  // Scaling works about the centre pivot: 400 × 200 around (540, 960) starts at (340, 860).
  expectRect(rect.screenRect(), 340, 860, 400, 200);
  rect.transform().setLocalScale({1, 1, 1});
  // The scale was put back to 1 first, so this part tests the rotation alone. A quarter turn swaps
  // the sides, and the screen rectangle is the box around the turned shape.
  rect.transform().setLocalEulerAngles({0, 0, 90});
  frames();
  expectRect(rect.screenRect(), 490, 860, 100, 200, 0.05f);
  // A rotated element is hit inside its turned shape only.
  EXPECT_TRUE(rect.containsScreenPoint({540, 1040}));
  // Both points lie 80 from the centre. The first would miss the unturned 200 × 100 shape and the
  // second would hit it, so testing against the unrotated rectangle would give both answers the
  // wrong way round.
  EXPECT_FALSE(rect.containsScreenPoint({620, 960}));
}

TEST(PlanarInverse, UndoesTheMatrixOnThePlaneEvenWithAFlatZ) {
  // A z scale of 0 makes the full matrix singular, so an ordinary 4 × 4 inverse does not exist.
  // The planar inverse works from x and y alone, which is why the point goes back in with z 0 and
  // not with its transformed z.
  engine::Matrix4 m = engine::Matrix4::trs({30, -20, 5}, engine::Quaternion::euler(0, 0, 30), {2, 0.5f, 0});
  engine::Vector3 p = m.multiplyPoint3x4({7, 11, 0});
  engine::Vector3 back = engine::planarInverse(m).multiplyPoint3x4({p.x, p.y, 0});
  EXPECT_NEAR(back.x, 7, 1e-4f);
  EXPECT_NEAR(back.y, 11, 1e-4f);
  // With x scaled to 0 the plane itself collapses and no inverse exists. The test asks that the
  // result not be NaN, and not for any particular point.
  engine::Matrix4 collapsed = engine::Matrix4::trs({1, 2, 0}, engine::Quaternion::identity(), {0, 1, 1});
  engine::Vector3 origin = engine::planarInverse(collapsed).multiplyPoint3x4({5, 5, 0});
  EXPECT_FALSE(std::isnan(origin.x) || std::isnan(origin.y));
}

TEST_F(UiTest, ChildrenLayOutInTheirParentsRectangle) {
  auto& root = canvas();
  auto& panel = element("Panel", root.transform(), {{0, 0}, {0, 0}, {0, 0}, {400, 300}, {100, 200}});
  auto& child = element("Child", panel.transform(), {{1, 0}, {1, 0}, {1, 0}, {50, 50}, {-10, 10}});
  auto& plain = engine::GameObject::create("Group", &panel.transform());
  plain.transform().setLocalPosition({200, 150, 0});  // the panel's centre (its pivot is bottom-left)
  auto& grandchild = element("Grandchild", plain.transform(), kStretched);
  frames();
  // The panel's lower right corner is at (500, 200); the child's own lower right corner sits 10 in
  // and 10 up from it, at (490, 210), so its left edge is at 440.
  expectRect(child.screenRect(), 440, 210, 50, 50);
  // A plain object inside a canvas takes its parent's size, centred on itself.
  expectRect(grandchild.screenRect(), 120, 230, 360, 240);
  // Sizes are known before any frame has laid them out.
  auto& late = element("Late", panel.transform(), kStretched);
  // Read with no frame in between, so the size has to be worked out on request. The rectangle is
  // relative to the element's own pivot: with a centre pivot, 360 × 240 starts at (-180, -120).
  expectRect(late.rect(), -180, -120, 360, 240);
}

TEST_F(UiTest, ParentResizedByCodeKeepsChildrenAnchored) {
  auto& root = canvas();
  auto& panel = element("Panel", root.transform(), {{0, 0}, {0, 0}, {0, 0}, {400, 300}, {0, 0}});
  auto& child = element("Child", panel.transform(), {{1, 1}, {1, 1}, {1, 1}, {50, 50}, {0, 0}});
  frames();
  // The child itself is not touched; its corner has to follow the panel's from (400, 300) to (600,
  // 500).
  panel.setSizeDelta({600, 500});
  frames();
  expectRect(child.screenRect(), 550, 450, 50, 50);
}

}  // namespace
}  // namespace test
