// Sliced images: corners that keep their size while the middle stretches, borders that
// shrink together in a small rectangle, and the soft shadow drawn beneath an image.
#include <gtest/gtest.h>

#include "engine/ui/image_slice.h"
#include "ui_fixture.h"

namespace test {
namespace {

struct SliceCase {
  const char* name;
  engine::Rect2D rect;
  engine::SliceBorder border;
  float unitsPerPixel;
  int pieces;
  float leftWidth, bottomHeight;  // of the lower-left piece
};

class SliceShapes : public ::testing::TestWithParam<SliceCase> {};

TEST_P(SliceShapes, CornersKeepTheBorderSize) {
  const SliceCase& c = GetParam();
  // A 64 × 64 sprite in the left half of a 128 × 64 texture.
  engine::SliceShape shape = engine::sliceShape(c.rect, {0, 0}, {0.5f, 1}, {64, 64}, c.border, c.unitsPerPixel);
  ASSERT_EQ(shape.count, c.pieces);
  const engine::SlicePiece& first = shape.pieces[0];
  expectRect(first.rect, c.rect.x, c.rect.y, c.leftWidth, c.bottomHeight);
  // The pieces tile the rectangle.
  float area = 0;
  for (int i = 0; i < shape.count; ++i) area += shape.pieces[i].rect.width * shape.pieces[i].rect.height;
  EXPECT_NEAR(area, c.rect.width * c.rect.height, 0.01f);
  // The last piece ends at the sprite's far corner.
  expectNear(shape.pieces[shape.count - 1].uvMax, {0.5f, 1});
}

INSTANTIATE_TEST_SUITE_P(
    Rectangles, SliceShapes,
    ::testing::Values(SliceCase{"Wide", {10, 20, 400, 100}, {16, 16, 16, 16}, 1, 9, 16, 16},
                      SliceCase{"Tall", {0, 0, 100, 600}, {16, 16, 16, 16}, 1, 9, 16, 16},
                      SliceCase{"ScaledBorder", {0, 0, 400, 100}, {16, 16, 16, 16}, 2, 9, 32, 32},
                      // Too short for both borders: they share the height, as a pill's ends do.
                      SliceCase{"ShorterThanItsBorders", {0, 0, 400, 20}, {16, 16, 16, 16}, 1, 6, 16, 10},
                      SliceCase{"LeftAndRightOnly", {0, 0, 300, 50}, {20, 0, 20, 0}, 1, 3, 20, 50},
                      SliceCase{"NoBorder", {0, 0, 300, 50}, {}, 1, 1, 300, 50}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SliceShape, CornerPiecesShowTheSpriteBorder) {
  engine::SliceShape shape = engine::sliceShape({0, 0, 400, 100}, {0, 0}, {0.5f, 1}, {64, 64}, {16, 8, 16, 8});
  ASSERT_EQ(shape.count, 9);
  // Lower-left corner: 16 of 64 pixels across the half-width sprite, 8 of 64 up.
  expectNear(shape.pieces[0].uvMin, {0, 0});
  expectNear(shape.pieces[0].uvMax, {0.125f, 0.125f});
  // The middle piece stretches the sprite's middle.
  expectNear(shape.pieces[4].uvMin, {0.125f, 0.125f});
  expectNear(shape.pieces[4].uvMax, {0.375f, 0.875f});
}

class SlicedImageTest : public UiTest {
 protected:
  SlicedImageTest() : root(canvas()) {
    card = &image("Card", root.transform(), {{0, 0}, {0, 0}, {0, 0}, {400, 200}, {100, 100}});
    rounded = std::make_shared<engine::Texture>(64, 64, "rounded");
    card->sprite = {rounded, {}, {24, 24, 24, 24}};
    card->type = engine::Image::Type::Sliced;
    frames();
  }
  engine::Canvas& root;
  engine::Image* card = nullptr;
  engine::TexturePtr rounded;
};

TEST_F(SlicedImageTest, CornersKeepTheirSizeAtAnySize) {
  auto lowerLeftSize = [&] {
    const engine::Quad2D& q = overlay().front();
    return Vector2{q.corners[1].x - q.corners[0].x, q.corners[3].y - q.corners[0].y};
  };
  ASSERT_EQ(overlay().size(), 9u);
  expectNear(lowerLeftSize(), {24, 24});
  card->rectTransform()->setSizeDelta({900, 600});
  frames();
  ASSERT_EQ(overlay().size(), 9u);
  expectNear(lowerLeftSize(), {24, 24});
  expectNear(overlay().back().corners[2], {1000, 700});
  // Without a border the sprite is drawn whole.
  card->sprite.border = {};
  frames();
  EXPECT_EQ(overlay().size(), 1u);
}

TEST_F(SlicedImageTest, ShadowIsDrawnBeneathInItsOwnColour) {
  auto soft = std::make_shared<engine::Texture>(64, 64, "soft");
  card->shadow = {{soft, {}, {32, 32, 32, 32}}, {0, 0, 0, 0.3f}, {0, -8}, 16, 1};
  card->setTint({0.5f, 0.5f, 0.5f, 1});
  frames();
  ASSERT_EQ(overlay().size(), 18u);
  const engine::Quad2D& shadowCorner = overlay().front();
  EXPECT_EQ(shadowCorner.texture, soft);
  EXPECT_EQ(shadowCorner.color, (engine::Color{0, 0, 0, 0.3f}));
  // Grown by the spread and moved down by the offset.
  expectNear(shadowCorner.corners[0], {100 - 16, 100 - 16 - 8});
  EXPECT_EQ(overlay()[9].texture, rounded);
  // A clear shadow is no shadow.
  card->shadow.color = engine::Color::clear();
  frames();
  EXPECT_EQ(overlay().size(), 9u);
}

}  // namespace
}  // namespace test
