// Image fills: the pieces of horizontal, vertical and radial fills, and how images draw.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/ui/image_fill.h"
#include "ui_fixture.h"

namespace test {
namespace {

using engine::FillMethod;
using engine::FillOrigin;
using engine::FillPiece;

float areaOf(const engine::FillShape& shape) {
  float area = 0;
  for (int i = 0; i < shape.count; ++i) {
    const FillPiece& p = shape.pieces[i];
    if (p.kind == FillPiece::Kind::Rectangle)
      area += (p.b.x - p.a.x) * (p.b.y - p.a.y);
    else
      area += std::fabs(p.b.y - p.a.y) * std::fabs(p.c.x - p.a.x) / 2;
  }
  return area;
}

bool inside(const engine::FillShape& shape, Vector2 q) {
  for (int i = 0; i < shape.count; ++i) {
    const FillPiece& p = shape.pieces[i];
    if (p.kind == FillPiece::Kind::Rectangle) {
      if (q.x >= p.a.x && q.x <= p.b.x && q.y >= p.a.y && q.y <= p.b.y) return true;
      continue;
    }
    // Within the right triangle a, b (above or below a), c (beside a).
    float u = (q.y - p.a.y) / (p.b.y - p.a.y), v = (q.x - p.a.x) / (p.c.x - p.a.x);
    if (u >= 0 && v >= 0 && u + v <= 1) return true;
  }
  return false;
}

struct RadialCase {
  FillOrigin origin;
  bool clockwise;
  Vector2 start;    // from the centre towards the origin's edge
  Vector2 towards;  // the direction the sweep turns to first
};

class Radial : public ::testing::TestWithParam<RadialCase> {};

TEST_P(Radial, SweepsAnAngleInProportionToTheAmount) {
  const RadialCase& c = GetParam();
  // The point at `degrees` along the sweep, a little inside the square.
  auto along = [&](float degrees) {
    float a = degrees * engine::kDeg2Rad;
    return Vector2{0.5f, 0.5f} + (c.start * std::cos(a) + c.towards * std::sin(a)) * 0.3f;
  };
  for (float amount : {0.1f, 0.3f, 0.5f, 0.6f, 0.9f}) {
    auto shape = engine::fillShape(FillMethod::Radial360, c.origin, c.clockwise, amount);
    EXPECT_TRUE(inside(shape, along(amount * 360 - 3))) << amount;
    EXPECT_FALSE(inside(shape, along(amount * 360 + 3))) << amount;
    for (int i = 0; i < shape.count; ++i) {
      const FillPiece& p = shape.pieces[i];
      if (p.kind != FillPiece::Kind::Triangle) continue;
      // What the drawing relies on: b above or below a, c beside it.
      EXPECT_NEAR(p.b.x, p.a.x, 1e-6f);
      EXPECT_NEAR(p.c.y, p.a.y, 1e-6f);
    }
  }
  // At every eighth the swept area is that share of the square.
  for (int eighths = 0; eighths <= 8; ++eighths) {
    float amount = eighths / 8.0f;
    EXPECT_NEAR(areaOf(engine::fillShape(FillMethod::Radial360, c.origin, c.clockwise, amount)), amount, 1e-5f);
  }
}

INSTANTIATE_TEST_SUITE_P(Origins, Radial,
                         ::testing::Values(RadialCase{FillOrigin::Top, true, {0, 1}, {1, 0}},
                                           RadialCase{FillOrigin::Top, false, {0, 1}, {-1, 0}},
                                           RadialCase{FillOrigin::Bottom, true, {0, -1}, {-1, 0}},
                                           RadialCase{FillOrigin::Right, true, {1, 0}, {0, -1}},
                                           RadialCase{FillOrigin::Left, false, {-1, 0}, {0, -1}}));

TEST(LinearFill, CutsFromItsOrigin) {
  struct Case {
    FillMethod method;
    FillOrigin origin;
    Vector2 low, high;
  } cases[] = {{FillMethod::Horizontal, FillOrigin::Left, {0, 0}, {0.3f, 1}},
               {FillMethod::Horizontal, FillOrigin::Right, {0.7f, 0}, {1, 1}},
               {FillMethod::Vertical, FillOrigin::Bottom, {0, 0}, {1, 0.3f}},
               {FillMethod::Vertical, FillOrigin::Top, {0, 0.7f}, {1, 1}}};
  for (const Case& c : cases) {
    auto shape = engine::fillShape(c.method, c.origin, true, 0.3f);
    ASSERT_EQ(shape.count, 1);
    expectNear(shape.pieces[0].a, c.low, 1e-6f);
    expectNear(shape.pieces[0].b, c.high, 1e-6f);
  }
  EXPECT_EQ(engine::fillShape(FillMethod::Horizontal, FillOrigin::Left, true, -1).count, 0);
  EXPECT_NEAR(areaOf(engine::fillShape(FillMethod::Vertical, FillOrigin::Bottom, true, 7)), 1, 1e-6f);
}

class ImageDrawTest : public UiTest {
 protected:
  ImageDrawTest() : root(canvas()) {
    picture = &image("Bar", root.transform(), {{0, 0}, {0, 0}, {0, 0}, {400, 100}, {100, 100}});
    sheet = std::make_shared<engine::Texture>(64, 32, "sheet");
    picture->sprite = {sheet, {16, 0, 32, 16}};
    frames();
  }
  engine::Canvas& root;
  engine::Image* picture = nullptr;
  engine::TexturePtr sheet;
};

TEST_F(ImageDrawTest, SpriteRectangleBecomesTextureCoordinates) {
  ASSERT_EQ(overlay().size(), 1u);
  const engine::Quad2D& q = overlay()[0];
  EXPECT_EQ(q.texture, sheet);
  expectNear(q.uvMin, {0.25f, 0});
  expectNear(q.uvMax, {0.75f, 0.5f});
  expectNear(q.corners[0], {100, 100});
  expectNear(q.corners[2], {500, 200});
}

TEST_F(ImageDrawTest, FilledBarShowsItsShareOfTheSprite) {
  picture->type = engine::Image::Type::Filled;
  picture->setFillAmount(0.5f);
  frames();
  ASSERT_EQ(overlay().size(), 1u);
  expectNear(overlay()[0].corners[2], {300, 200});
  expectNear(overlay()[0].uvMax, {0.5f, 0.5f});
  picture->setFillAmount(0);
  frames();
  EXPECT_TRUE(overlay().empty());
  picture->setFillAmount(std::nanf(""));
  EXPECT_EQ(picture->fillAmount(), 0);
}

// A rounded bar: the fill's length is its amount and both its ends keep the border's size.
TEST_F(ImageDrawTest, FilledBarWithABorderIsSlicedOverItsFilledPart) {
  picture->type = engine::Image::Type::Filled;
  picture->sprite.border = {8, 8, 8, 8};
  for (const auto& [origin, left, right] :
       {std::tuple{FillOrigin::Left, 100.0f, 200.0f}, std::tuple{FillOrigin::Right, 400.0f, 500.0f}}) {
    picture->fillOrigin = origin;
    picture->setFillAmount(0.25f);
    frames();
    ASSERT_EQ(overlay().size(), 9u);
    float low = 1e9f, high = -1e9f, cornerWidth = 0;
    for (const engine::Quad2D& q : overlay()) {
      low = std::min(low, q.corners[0].x);
      high = std::max(high, q.corners[2].x);
      if (q.corners[0].x == left && q.corners[0].y == 100) cornerWidth = q.corners[2].x - q.corners[0].x;
    }
    EXPECT_FLOAT_EQ(low, left);
    EXPECT_FLOAT_EQ(high, right);
    EXPECT_FLOAT_EQ(cornerWidth, 8);
  }
  picture->setFillAmount(0);
  frames();
  EXPECT_TRUE(overlay().empty());
}

TEST_F(ImageDrawTest, RadialTrianglesCarryTheirTextureExactly) {
  picture->type = engine::Image::Type::Filled;
  picture->fillMethod = FillMethod::Radial360;
  picture->fillOrigin = FillOrigin::Top;
  picture->setFillAmount(0.1f);
  frames();
  ASSERT_EQ(overlay().size(), 1u);
  const engine::Quad2D& q = overlay()[0];
  // Corner 3 is the right angle: its texture coordinate (uvMin.x, uvMax.y) must be the
  // sprite's at that place, found from its position in the image.
  Vector2 corner = q.corners[3];
  float u = 0.25f + 0.5f * (corner.x - 100) / 400, v = 0.5f * (corner.y - 100) / 100;
  expectNear({q.uvMin.x, q.uvMax.y}, {u, v}, 1e-5f);
}

}  // namespace
}  // namespace test
