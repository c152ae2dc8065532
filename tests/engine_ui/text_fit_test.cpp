// Texts that fit their box: the check that says whether one overflows, and best fit, which
// steps the size down until the text fits, wrapped or on one line.
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace test {
namespace {

struct FitCase {
  const char* name;
  const char* text;
  Vector2 box;
  bool wrap;
  bool fitsAt48;
};

class TextFit : public UiTest, public ::testing::WithParamInterface<FitCase> {
 protected:
  TextFit() : root(canvas()) {}
  engine::Text& label(const FitCase& c) {
    auto& rect = element("Label", root.transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, c.box, {0, 0}});
    auto& text = rect.gameObject().addComponent<engine::Text>();
    text.setText(c.text);
    text.fontSize = 48;
    text.fontStyle = engine::FontStyle::Bold;
    text.wrap = c.wrap;
    return text;
  }
  engine::Canvas& root;
};

TEST_P(TextFit, OverflowIsReportedAndBestFitStepsTheSizeDown) {
  const FitCase& c = GetParam();
  engine::Text& text = label(c);
  EXPECT_EQ(text.fitsItsBox(), c.fitsAt48);
  EXPECT_EQ(text.shownFontSize(), 48);

  text.bestFit = true;
  text.minFontSize = 12;
  EXPECT_TRUE(text.fitsItsBox()) << "at " << text.shownFontSize();
  if (c.fitsAt48) {
    EXPECT_EQ(text.shownFontSize(), 48);
  } else {
    EXPECT_LT(text.shownFontSize(), 48);
    // The largest size that fits: one more does not.
    text.bestFit = false;
    text.fontSize = text.shownFontSize() + 1;
    EXPECT_FALSE(text.fitsItsBox());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, TextFit,
    ::testing::Values(FitCase{"ShortWord", "JA", {300, 140}, true, true},
                      FitCase{"LongGermanWord", "DATENSCHUTZERKLÄRUNG", {500, 140}, true, false},
                      FitCase{"LongWordOnOneLine", "DATENSCHUTZERKLÄRUNG", {500, 140}, false, false},
                      FitCase{"SentenceThatWraps", "KARRIERE ZURÜCKSETZEN", {500, 140}, true, true},
                      FitCase{"TooManyLines", "WILLST DU DEINE KARRIERE WIRKLICH LÖSCHEN?", {500, 120}, true, false},
                      FitCase{"SentenceOnOneLine", "KARRIERE ZURÜCKSETZEN", {500, 140}, false, false},
                      FitCase{"Empty", "", {10, 10}, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextFit, SizeStopsAtTheMinimumAndDrawsThere) {
  engine::Text& text = label({"", "DATENSCHUTZERKLÄRUNG", {120, 60}, true, false});
  text.bestFit = true;
  text.minFontSize = 30;
  EXPECT_EQ(text.shownFontSize(), 30);
  EXPECT_FALSE(text.fitsItsBox());
  // Drawn at the shown size: the glyphs are no taller than a 30 text's.
  frames();
  ASSERT_FALSE(overlay().empty());
  for (const engine::Quad2D& q : overlay()) EXPECT_LT(q.corners[2].y - q.corners[1].y, 30);
  // A bigger box lets it grow again.
  text.rectTransform()->setSizeDelta({900, 200});
  EXPECT_EQ(text.shownFontSize(), 48);
}

}  // namespace
}  // namespace test
