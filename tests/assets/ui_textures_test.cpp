// The interface's painted shapes and icons: rounded rectangles with their rim, shadows,
// the background gradient, and every icon drawn on a clear background.
#include <gtest/gtest.h>

#include <set>

#include "assets/textures/icon_textures.h"
#include "assets/textures/kit_textures.h"
#include "assets/textures/ui_textures.h"
#include "engine/render/texture_library.h"
#include "assets/textures/game_textures.h"

namespace {

using namespace engine;
using namespace assets::textures;

uint8_t alpha(uint32_t rgba) { return static_cast<uint8_t>(rgba >> 24); }
uint8_t red(uint32_t rgba) { return static_cast<uint8_t>(rgba); }
uint8_t green(uint32_t rgba) { return static_cast<uint8_t>(rgba >> 8); }
uint8_t blue(uint32_t rgba) { return static_cast<uint8_t>(rgba >> 16); }

// A shape, given as radius, rim, lip and rim shade, with the border it should need. The three
// cases fit one texel plus the larger of the radius and rim + lip: 1 + 24 = 25, 1 + 18 = 19, and 1
// + 2 + 8 = 11 where the lip outgrows the radius.
struct RoundedCase {
  const char* name;
  RoundedShape shape;
  int border;
};

class RoundedRects : public ::testing::TestWithParam<RoundedCase> {};

TEST_P(RoundedRects, ClearCornersWhiteMiddleAndADarkerRim) {
  const RoundedCase& c = GetParam();
  // Asserted first, because the texel positions below are worked out from the border.
  ASSERT_EQ(roundedBorder(c.shape), c.border);
  TexturePtr t = makeRoundedRect("shape", c.shape);
  // Two borders with two texels between them: the card is 2 * 25 + 2 = 52 wide.
  ASSERT_EQ(t->width(), 2 * c.border + 2);
  const int mid = t->width() / 2, last = t->width() - 1;
  for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}}) EXPECT_EQ(alpha(t->pixel(x, y)), 0);
  EXPECT_EQ(t->pixel(mid, mid), 0xffffffffu);
  // The rim shade on the left edge, halfway up.
  const uint32_t rim = t->pixel(2, mid);
  EXPECT_EQ(alpha(rim), 255);
  // The shade is given from 0 to 1 and the pixel from 0 to 255: 0.7 becomes 178.5, so some room
  // for rounding is needed.
  EXPECT_NEAR(red(rim), c.shape.rimShade.r * 255, 2);
  EXPECT_NEAR(blue(rim), c.shape.rimShade.b * 255, 2);
  // The lip widens the rim along the bottom only.
  const int bottomRim = 1 + c.shape.rim + c.shape.lip;
  // Rows count from the bottom. For the button bottomRim is 1 + 3 + 8 = 12, so row 11 is still rim
  // and row 13 is white.
  EXPECT_LT(red(t->pixel(mid, bottomRim - 1)), 250);
  EXPECT_EQ(red(t->pixel(mid, bottomRim + 1)), 255);
  // The same distance from the top without the lip: row 34 of the button's 40. A lip at the top
  // would darken it.
  EXPECT_EQ(red(t->pixel(mid, last - c.shape.rim - 2)), 255);
}

INSTANTIATE_TEST_SUITE_P(Shapes, RoundedRects,
                         ::testing::Values(RoundedCase{"Card", {24, 3, 0, {0.59f, 0.71f, 0.75f, 1}}, 25},
                                           RoundedCase{"Button", {18, 3, 8, {0.7f, 0.7f, 0.7f, 1}}, 19},
                                           RoundedCase{"LipLongerThanTheRadius", {4, 2, 8, {0.5f, 0.5f, 0.5f, 1}}, 11}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RoundedShadow, FadesOutwardsFromTheEdge) {
  const int radius = 24, blur = 16;
  TexturePtr t = makeRoundedShadow("shadow", radius, blur);
  const int border = shadowBorder(radius, blur), mid = t->width() / 2;
  // The radius plus the blur, 24 + 16, since the shadow spreads beyond the shape.
  EXPECT_EQ(border, 40);
  EXPECT_EQ(t->width(), 2 * border + 2);
  EXPECT_EQ(alpha(t->pixel(0, 0)), 0);
  EXPECT_EQ(alpha(t->pixel(mid, mid)), 255);
  // Along the middle row from the left edge inwards: rising, about half at the shape's edge.
  int previous = -1;
  // The previous value starts at -1 so that the first texel, with alpha 0, passes.
  for (int x = 0; x < border; ++x) {
    EXPECT_GE(alpha(t->pixel(x, mid)), previous);
    previous = alpha(t->pixel(x, mid));
  }
  // The shape's own edge lies blur texels in from the texture's, at x = 16, and the fade is
  // centred on it.
  EXPECT_NEAR(alpha(t->pixel(blur, mid)), 128, 16);
  EXPECT_EQ(alpha(t->pixel(border, mid)), 255);
}

TEST(VerticalGradient, RunsFromTheTopColourDown) {
  const Color top = Color::bytes(11, 26, 46), bottom = Color::bytes(19, 41, 75);
  TexturePtr t = makeVerticalGradient("sky", top, bottom);
  // Row 0 is the bottom, so the top colour is in the last row.
  const uint32_t high = t->pixel(0, t->height() - 1), low = t->pixel(0, 0);
  EXPECT_NEAR(blue(high), 46, 1);
  EXPECT_NEAR(blue(low), 75, 1);
  // Halfway up, green should be near 33.5, the mean of 26 and 41.
  EXPECT_NEAR(green(t->pixel(2, t->height() / 2)), (26 + 41) / 2.0, 1.5);
}

// The share of opaque pixels and a fingerprint of the picture.
struct Coverage {
  float opaque = 0;
  uint64_t hash = 1469598103934665603ull;
};
// Each pixel is mixed in and then multiplied, so the hash depends on the order of the pixels as
// well as their values. The unsigned product wraps on overflow, which is well defined. The count
// of opaque pixels becomes a share only after the loop.
Coverage coverageOf(const Texture& t) {
  Coverage c;
  for (uint32_t p : t.pixels()) {
    c.opaque += alpha(p) > 128;
    c.hash = (c.hash ^ p) * 1099511628211ull;
  }
  c.opaque /= static_cast<float>(t.pixels().size());
  return c;
}

TEST(Icons, EveryIconIsItsOwnPictureInTheMiddleOfAClearSquare) {
  std::set<uint64_t> pictures;
  std::set<std::string> names;
  // Shared by all the icons, so the two sets build up across calls. insert reports false for a
  // value already there, which catches a repeated picture or name.
  auto check = [&](const TexturePtr& t, const std::string& name) {
    const int last = t->width() - 1;
    for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}})
      EXPECT_EQ(alpha(t->pixel(x, y)), 0) << name;
    Coverage c = coverageOf(*t);
    EXPECT_GT(c.opaque, 0.12f) << name;
    EXPECT_LT(c.opaque, 0.8f) << name;
    EXPECT_TRUE(pictures.insert(c.hash).second) << name << " looks like another icon";
    EXPECT_TRUE(names.insert(name).second) << name;
  };
  for (Icon icon : kAllIcons) check(makeIcon(icon, 64), iconName(icon));
  // These two are made by their own functions, but go through the same sets and so must differ
  // from the listed icons too.
  check(makeBootsIcon("botas", Color::bytes(210, 30, 30), 64), "botas");
  check(makeKitIcon("camiseta", Color::bytes(210, 30, 30), Color::white(), KitPattern::Sleeves), "camiseta");
}

TEST(Icons, CoinIsAGoldDiscWithADarkerRim) {
  TexturePtr coin = makeIcon(Icon::Coin, 128);
  const uint32_t face = coin->pixel(64, 30), rim = coin->pixel(64, 8);
  EXPECT_GT(red(face), 230);
  EXPECT_LT(blue(face), 120);
  // The bytes are added as int, so a sum above 255 does not wrap.
  EXPECT_LT(red(rim) + green(rim), red(face) + green(face) - 40);
}

TEST(Icons, ColouredIconsShowTheirColours) {
  TexturePtr boots = makeBootsIcon("botas", Color::bytes(30, 70, 200));
  bool blueUpper = false;
  // The match is exact and fully opaque, so a texel blended at an outline does not count.
  for (uint32_t p : boots->pixels()) blueUpper |= alpha(p) == 255 && blue(p) == 200 && red(p) == 30;
  EXPECT_TRUE(blueUpper);
  TexturePtr shirt = makeKitIcon("camiseta", Color::bytes(200, 20, 40), Color::bytes(20, 200, 40), KitPattern::Sleeves);
  // rgba32 packs a colour the way pixel returns it, so the two compare directly.
  EXPECT_EQ(shirt->pixel(80, 40), Color::bytes(200, 20, 40).rgba32());  // the body
  EXPECT_EQ(shirt->pixel(14, 82), Color::bytes(20, 200, 40).rgba32());  // a sleeve
}

TEST(Icons, EveryIconHasAResourcePath) {
  TextureLibrary library;
  registerGameTextures(library);
  // An icon added to kAllIcons but not registered fails here.
  for (Icon icon : kAllIcons) EXPECT_TRUE(library.contains(std::string("Iconos/") + iconName(icon))) << iconName(icon);
}

}  // namespace
