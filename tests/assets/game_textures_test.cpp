// The game's procedural textures: what shows where, and their resource paths.
#include <gtest/gtest.h>

#include <set>

#include "engine/base/log.h"
#include "engine/render/texture_library.h"
#include "assets/textures/crowd_texture.h"
#include "assets/textures/flag_textures.h"
#include "assets/textures/game_textures.h"
#include "assets/textures/icon_textures.h"
#include "assets/textures/kit_textures.h"
#include "assets/textures/pitch_texture.h"
#include "assets/textures/shirt_digits.h"

namespace {

using namespace engine;

// Takes u and v from 0 to 1 and truncates to a texel. The min keeps u = 1 on the texture: at width
// 512 it would give column 512, one past the last. Row 0 is the bottom of the picture, so v near 1
// is its top, which is why Germany's black stripe is looked for at v 0.9.
uint32_t at(const Texture& t, float u, float v) {
  int x = std::min(static_cast<int>(u * t.width()), t.width() - 1);
  int y = std::min(static_cast<int>(v * t.height()), t.height() - 1);
  return t.pixel(x, y);
}
// A pixel is packed with red in the lowest byte, then green, blue and alpha in the highest. The
// cast keeps the low eight bits after the shift, so 0xff0000ff reads as opaque red.
uint8_t alpha(uint32_t rgba) { return static_cast<uint8_t>(rgba >> 24); }
uint8_t red(uint32_t rgba) { return static_cast<uint8_t>(rgba); }
uint8_t green(uint32_t rgba) { return static_cast<uint8_t>(rgba >> 8); }
uint8_t blue(uint32_t rgba) { return static_cast<uint8_t>(rgba >> 16); }

// The u range of the strip's ink between two us, scanning the middle rows.
std::pair<float, float> inkSpan(const Texture& strip, float u0, float u1) {
  // Both start outside 0 to 1, so a range without ink comes back with lo above hi, which the
  // callers can test for.
  float lo = 2, hi = -1;
  // The column check is needed because a window may reach past either end of the strip.
  for (int x = static_cast<int>(u0 * strip.width()); x < static_cast<int>(u1 * strip.width()); ++x)
    for (int y = strip.height() / 4; y < strip.height() * 3 / 4; ++y)
      if (x >= 0 && x < strip.width() && alpha(strip.pixel(x, y)) > 128) {
        // The half texel gives the centre of the column, not its left edge.
        float u = (x + 0.5f) / strip.width();
        lo = std::min(lo, u);
        hi = std::max(hi, u);
      }
  return {lo, hi};
}

// The texture offsets of the game manager's shirt-number routines, per digit: right digit
// of two, left digit of two, one digit on the right material, one digit on the left one.
struct DigitOffsets {
  int digit;
  float right, left, onlyRight, onlyLeft;
};
// A larger offset moves the window right along the strip, so the digit shows further left in it.
// That is why each left-digit offset is above its right-digit one, as 0.759 against 0.725 for 7,
// with the one-digit offsets in between.
const DigitOffsets kOffsets[] = {{0, 0.075f, 0.11f, 0.093f, 0.095f},  {1, 0.175f, 0.205f, 0.195f, 0.195f},
                                 {2, 0.26f, 0.295f, 0.28f, 0.28f},    {3, 0.355f, 0.387f, 0.371f, 0.373f},
                                 {4, 0.445f, 0.48f, 0.465f, 0.465f},  {5, 0.54f, 0.573f, 0.56f, 0.56f},
                                 {6, 0.63f, 0.665f, 0.65f, 0.65f},    {7, 0.725f, 0.759f, 0.745f, 0.745f},
                                 {8, 0.815f, 0.851f, 0.835f, 0.835f}, {9, 0.91f, 0.944f, 0.927f, 0.927f}};

class ShirtDigitTest : public ::testing::TestWithParam<DigitOffsets> {
 protected:
  // The strip is painted on the first call and shared by the tests of all ten digits, which only
  // read it.
  static TexturePtr strip() {
    static TexturePtr s = assets::textures::makeShirtDigitStrip("blanco", Color::white());
    return s;
  }
  // Where, across the material's window (0 left edge, 1 right edge), the digit's ink shows.
  static std::pair<float, float> shown(float offset) {
    // Turns strip positions into fractions of the window: ink that starts a quarter of the
    // window's width past the offset gives 0.25. Without ink, lo still ends up above hi.
    auto [lo, hi] = inkSpan(*strip(), offset, offset + assets::textures::kDigitWindow.x);
    return {(lo - offset) / assets::textures::kDigitWindow.x, (hi - offset) / assets::textures::kDigitWindow.x};
  }
};

TEST_P(ShirtDigitTest, EveryOffsetShowsOneWholeDigitInItsWindow) {
  const DigitOffsets& d = GetParam();
  for (float offset : {d.right, d.left, d.onlyRight, d.onlyLeft}) {
    auto [lo, hi] = shown(offset);
    // This has to stop the test. Without ink, lo comes from 2 and hi from -1, and both checks
    // below would pass on those values.
    ASSERT_LE(lo, hi) << "no ink for digit " << d.digit << " at " << offset;
    // The span covers all the ink in the window, so a neighbouring digit that shows at an edge
    // fails here just as a cut digit does.
    EXPECT_GT(lo, 0.05f) << "digit " << d.digit << " cut at the left of the window at " << offset;
    EXPECT_LT(hi, 0.95f) << "digit " << d.digit << " cut at the right at " << offset;
  }
}

TEST_P(ShirtDigitTest, TwoDigitsSitSideBySideAndOneDigitSitsInTheMiddle) {
  const DigitOffsets& d = GetParam();
  auto right = shown(d.right);  // shows as the right digit: right of the middle
  auto left = shown(d.left);    // the left digit: left of the middle
  // The right digit's ink has to begin no further left than 0.48, and the left digit's has to end
  // no further right than 0.52, so the two overlap by a sliver at most.
  EXPECT_GT(right.first, 0.5f - 0.02f);
  EXPECT_LT(left.second, 0.5f + 0.02f);
  auto only = shown(d.onlyRight);
  // The middle of the ink may lie between 0.42 and 0.58 of the window.
  EXPECT_NEAR((only.first + only.second) / 2, 0.5f, 0.08f);
}

INSTANTIATE_TEST_SUITE_P(Digits, ShirtDigitTest, ::testing::ValuesIn(kOffsets),
                         [](const auto& info) { return "digit" + std::to_string(info.param.digit); });

TEST(ShirtDigits, SevenSegmentShapesDifferForEveryDigit) {
  auto strip = assets::textures::makeShirtDigitStrip("negro", Color::black());
  std::set<std::vector<uint32_t>> shapes;
  for (int d = 0; d <= 9; ++d) {
    // The digit's fingerprint: the alpha of every fourth row along three vertical lines, at its
    // centre and 0.01 to either side. Two digits alike on all three lines would merge in the set
    // and leave fewer than ten shapes.
    std::vector<uint32_t> column;
    float c = assets::textures::digitCentre(d);
    for (float du : {-0.01f, 0.0f, 0.01f})
      for (int y = 0; y < strip->height(); y += 4)
        column.push_back(alpha(at(*strip, c + du, (y + 0.5f) / strip->height())));
    shapes.insert(column);
  }
  EXPECT_EQ(shapes.size(), 10u);
  // A number that is not a digit has no centre and gives -1, which lies off the strip.
  EXPECT_EQ(assets::textures::digitCentre(10), -1);
}

TEST(CrowdAtlas, FourDifferentRowsAQuarterOfTheHeightEachThatRepeat) {
  auto crowd = assets::textures::makeCrowdAtlas("publico");
  EXPECT_EQ(crowd->wrap, Texture::Wrap::Repeat);
  std::set<std::vector<uint32_t>> rows;
  for (int r = 0; r < assets::textures::kCrowdRows; ++r) {
    std::vector<uint32_t> row;
    // Row r starts at r quarters of the height. Every second line and third column of it is
    // sampled, and equal rows would merge in the set.
    int y0 = r * crowd->height() / assets::textures::kCrowdRows;
    for (int y = y0; y < y0 + crowd->height() / assets::textures::kCrowdRows; y += 2)
      for (int x = 0; x < crowd->width(); x += 3) row.push_back(crowd->pixel(x, y));
    rows.insert(row);
  }
  EXPECT_EQ(rows.size(), 4u);
}

// A point on the flag and the colour expected there. A country appears once for each stripe or
// field that is checked.
struct FlagCase {
  const char* country;
  float u, v;
  uint8_t r, g, b;
};

class FlagTest : public ::testing::TestWithParam<FlagCase> {};

TEST_P(FlagTest, ShowsItsColoursInTheirPlaces) {
  const FlagCase& c = GetParam();
  auto flag = assets::textures::makeFlag(c.country);
  // makeFlag gives nothing for a country it does not know, so the pointer is checked before the
  // pixel is read.
  ASSERT_TRUE(flag);
  uint32_t p = at(*flag, c.u, c.v);
  // Each channel may be off by 40, which still tells the stripes apart: Germany's red and gold
  // differ by 206 in green.
  EXPECT_NEAR(red(p), c.r, 40) << c.country << " at " << c.u << "," << c.v;
  EXPECT_NEAR(green(p), c.g, 40) << c.country << " at " << c.u << "," << c.v;
  EXPECT_NEAR(blue(p), c.b, 40) << c.country << " at " << c.u << "," << c.v;
}

INSTANTIATE_TEST_SUITE_P(
    Countries, FlagTest,
    ::testing::Values(FlagCase{"España", 0.5f, 0.9f, 198, 11, 30}, FlagCase{"España", 0.5f, 0.5f, 255, 196, 0},
                      FlagCase{"Alemania", 0.5f, 0.9f, 0, 0, 0}, FlagCase{"Alemania", 0.5f, 0.5f, 221, 0, 0},
                      FlagCase{"Alemania", 0.5f, 0.1f, 255, 206, 0}, FlagCase{"Francia", 0.1f, 0.5f, 0, 35, 149},
                      FlagCase{"Francia", 0.5f, 0.5f, 255, 255, 255}, FlagCase{"Italia", 0.1f, 0.5f, 0, 146, 70},
                      FlagCase{"Italia", 0.9f, 0.5f, 206, 43, 55}, FlagCase{"Inglaterra", 0.5f, 0.5f, 200, 16, 46},
                      FlagCase{"Inglaterra", 0.1f, 0.1f, 255, 255, 255}));

TEST(Flags, UnknownCountryGivesNothingAndALogLine) {
  // The capture has to exist before makeFlag runs, or the line it logs would be missed.
  LogCapture log;
  EXPECT_FALSE(assets::textures::makeFlag("Portugal"));
  EXPECT_TRUE(log.contains("Portugal"));
}

TEST(KitTextures, StripesAlternateOnTheShirtAndTheShortsTakeTheSecondColour) {
  auto kit = assets::textures::makeKitTexture("Rojiblanca", Color::red(), Color::white(),
                                              assets::textures::KitPattern::Stripes);
  // Halfway between the top of the shorts and the bottom of the sleeves, so the samples fall on
  // the body of the shirt.
  float v = (assets::textures::kKitShortsTop + assets::textures::kKitSleevesBottom) / 2;
  EXPECT_GT(red(at(*kit, 0.05f, v)), 200);
  // Green is what tells the red stripe from the white one, since red is high in both.
  EXPECT_LT(green(at(*kit, 0.05f, v)), 60);
  EXPECT_GT(green(at(*kit, 0.15f, v)), 200);    // the next stripe is white
  EXPECT_GT(green(at(*kit, 0.5f, 0.1f)), 180);  // shorts: white, a little shaded
  auto plain =
      assets::textures::makeKitTexture("Azul", Color::blue(), Color::white(), assets::textures::KitPattern::Plain);
  EXPECT_GT(blue(at(*plain, 0.05f, v)), 200);
  EXPECT_GT(blue(at(*plain, 0.15f, v)), 200);
}

TEST(KitTextures, IconIsAShirtOnAClearBackground) {
  auto icon =
      assets::textures::makeKitIcon("Rojiblanca", Color::red(), Color::white(), assets::textures::KitPattern::Plain);
  EXPECT_EQ(alpha(at(*icon, 0.02f, 0.02f)), 0);
  EXPECT_EQ(alpha(at(*icon, 0.5f, 0.4f)), 255);
  EXPECT_GT(red(at(*icon, 0.5f, 0.4f)), 200);
}

TEST(PitchTexture, LinesWhereThePitchHasThemAndGrassElsewhere) {
  auto pitch = assets::textures::makePitchTexture("cesped", 512);
  // Maps pitch coordinates to 0 to 1 across the area the texture covers, which is wider than the
  // lines so that the touchline has room.
  auto uvOf = [](float x, float z) {
    return std::pair{
        (x - assets::textures::kPitchMinX) / (assets::textures::kPitchMaxX - assets::textures::kPitchMinX),
        (z - assets::textures::kPitchMinZ) / (assets::textures::kPitchMaxZ - assets::textures::kPitchMinZ)};
  };
  auto isLine = [&](float x, float z) {
    auto [u, v] = uvOf(x, z);
    uint32_t p = at(*pitch, u, v);
    // Paint is bright in red and blue as well as green, so grass, bright in green at most, does
    // not count as a line.
    return red(p) > 200 && blue(p) > 200;
  };
  namespace tx = assets::textures;
  // The goal line is at z = 0 and the pitch runs towards negative z, so subtracting the arc's
  // radius from the spot's z moves away from the goal.
  EXPECT_TRUE(isLine(5, 0));                                   // goal line
  EXPECT_TRUE(isLine(0, tx::kPenaltySpotZ));                   // penalty spot
  EXPECT_TRUE(isLine(5, -tx::kAreaDepth));                     // front of the penalty area
  EXPECT_TRUE(isLine(0, tx::kPenaltySpotZ - tx::kArcRadius));  // top of the arc
  EXPECT_TRUE(isLine(-tx::kPitchHalfWidth, -30));              // touchline
  // Grass inside the penalty area, and below it grass further out than the arc.
  EXPECT_FALSE(isLine(5, -3));
  EXPECT_FALSE(isLine(0, -30));
}

TEST(Icons, DrawnInTheMiddleOnAClearBackground) {
  for (auto icon : {assets::textures::Icon::Coin, assets::textures::Icon::Energy, assets::textures::Icon::Ball,
                    assets::textures::Icon::Star}) {
    auto t = assets::textures::makeIcon(icon, 64);
    // At 64 texels, 0.01 falls on texel 0, the corner, and 0.5 on texel 32.
    EXPECT_EQ(alpha(at(*t, 0.01f, 0.01f)), 0) << assets::textures::iconName(icon);
    EXPECT_GT(alpha(at(*t, 0.5f, 0.5f)), 200) << assets::textures::iconName(icon);
  }
}

TEST(GameTextures, EveryRegisteredPathLoadsATextureNamedAfterItsLastPart) {
  TextureLibrary lib;
  assets::textures::registerGameTextures(lib);
  for (const char* folder : {"Pieles/", "Botas/", "TexturasPortero/", "Dorsales/", "Estadio/", "Banderas/", "Iconos/"})
    EXPECT_FALSE(lib.pathsUnder(folder).empty()) << folder;
  EXPECT_TRUE(lib.contains("Botas/negras"));
  EXPECT_TRUE(lib.contains("TexturasPortero/portero_rosa1"));
  // The empty prefix matches every registered path, so a newly registered texture is checked here
  // without being listed.
  for (const std::string& path : lib.pathsUnder("")) {
    TexturePtr t = lib.load(path);
    ASSERT_TRUE(t) << path;
    // rfind with position 0 matches only at the start of the path. Flags and icons are loaded too,
    // but their names are not compared with the path.
    if (path.rfind("Banderas/", 0) != 0 && path.rfind("Iconos/", 0) != 0) {
      // "Botas/negras" has to load a texture named "negras".
      EXPECT_EQ(t->name(), path.substr(path.find('/') + 1)) << path;
    }
  }
}

}  // namespace
