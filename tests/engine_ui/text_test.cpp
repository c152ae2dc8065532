// Texts: measuring without a GPU, line breaks and wrapping, alignment, UTF-8, the glyph
// atlas, sharpness at the size on screen, and a missing font.
#include <algorithm>
#include <functional>

#include "engine/base/log.h"
#include "engine/scene/resources.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace test {
namespace {

class TextTest : public UiTest {
 protected:
  TextTest() : root(canvas()) {}
  engine::Text& text(const std::string& content, Vector2 size = {600, 300}, int fontSize = 40) {
    auto& rect = element("Label", root.transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, {0, 0}});
    auto& t = rect.gameObject().addComponent<engine::Text>();
    t.setText(content);
    t.fontSize = fontSize;
    return t;
  }
  const engine::Font& font() { return *ui().fonts().font(engine::FontStyle::Regular); }
  engine::TextLayout layout(const std::string& content, engine::TextAlignment alignment, float width) {
    engine::TextSettings settings{40, alignment, true, 1};
    return engine::layoutText(font(), content, settings, {0, 0, width, 400});
  }
  engine::Canvas& root;
};

TEST_F(TextTest, MeasuresWithoutDrawing) {
  auto& wide = text("WWWW");
  float wideWidth = wide.preferredWidth();
  wide.setText("iiii");
  EXPECT_GT(wideWidth, wide.preferredWidth() * 2);
  wide.setText("");
  EXPECT_EQ(wide.preferredWidth(), 0);
  // Twice the size, twice the width.
  wide.setText("Goal");
  float width = wide.preferredWidth();
  wide.fontSize = 80;
  EXPECT_NEAR(wide.preferredWidth(), 2 * width, 0.01f);
}

// A kerned pair moves its second character: in "LTI" the T comes closer to the L, and the I keeps
// its distance from the T (it once took the L-T kerning and touched the T).
TEST_F(TextTest, KerningMovesTheSecondCharacterOfItsPair) {
  const engine::Font& f = font();
  const int l = f.glyphIndex(U'L'), t = f.glyphIndex(U'T'), i = f.glyphIndex(U'I');
  ASSERT_LT(f.kerning(l, t), 0) << "the font kerns L-T";
  const auto placed = layout("LTI", engine::TextAlignment::UpperLeft, 1000).glyphs;
  ASSERT_EQ(placed.size(), 3u);
  EXPECT_NEAR(placed[1].x - placed[0].x, (f.advance(l) + f.kerning(l, t)) * 40, 0.01f);
  EXPECT_NEAR(placed[2].x - placed[1].x, (f.advance(t) + f.kerning(t, i)) * 40, 0.01f);
}

TEST_F(TextTest, LineBreaksAndWrapping) {
  auto& label = text("uno\ndos\ntres");
  EXPECT_EQ(label.lineCount(), 3);
  float threeLines = label.preferredHeight();
  label.setText("uno");
  EXPECT_GT(threeLines, 2.5f * label.preferredHeight());

  label.setText("El delantero marca un gol en el último minuto del partido");
  label.wrap = false;
  EXPECT_EQ(label.lineCount(), 1);
  label.wrap = true;
  EXPECT_GT(label.lineCount(), 1);
  EXPECT_GT(label.preferredWidth(), 600);  // the unwrapped width
}

TEST_F(TextTest, WrappedLinesFitTheWidthAndBreakAtSpaces) {
  engine::TextLayout l = layout("aaaa bbbb cccc dddd", engine::TextAlignment::UpperLeft, 200);
  ASSERT_GT(l.lineCount, 1);
  EXPECT_LE(l.widestLine, 200);
  // A single word wider than the line breaks between its characters instead of overflowing.
  engine::TextLayout word = layout("Supercalifragilistico", engine::TextAlignment::UpperLeft, 100);
  EXPECT_GT(word.lineCount, 2);
  EXPECT_LE(word.widestLine, 100);
}

TEST_F(TextTest, RectangleWithoutWidthDoesNotWrapEveryCharacter) {
  EXPECT_EQ(layout("dos palabras", engine::TextAlignment::UpperLeft, 0).lineCount, 1);
}

TEST_F(TextTest, AlignmentPlacesLinesInTheRectangle) {
  using A = engine::TextAlignment;
  float width = layout("Hola", A::UpperLeft, 400).widestLine;
  EXPECT_NEAR(layout("Hola", A::UpperLeft, 400).glyphs.front().x, 0, 1e-3f);
  EXPECT_NEAR(layout("Hola", A::UpperCenter, 400).glyphs.front().x, (400 - width) / 2, 1e-3f);
  EXPECT_NEAR(layout("Hola", A::UpperRight, 400).glyphs.front().x, 400 - width, 1e-3f);
  float top = layout("Hola", A::UpperLeft, 400).glyphs.front().baseline;
  float middle = layout("Hola", A::MiddleLeft, 400).glyphs.front().baseline;
  float bottom = layout("Hola", A::LowerLeft, 400).glyphs.front().baseline;
  EXPECT_GT(top, middle);
  EXPECT_GT(middle, bottom);
  EXPECT_NEAR(top - middle, middle - bottom, 1e-3f);
}

TEST_F(TextTest, Utf8CharactersHaveTheirOwnGlyphs) {
  engine::TextLayout l = layout("ñÜß€", engine::TextAlignment::UpperLeft, 400);
  ASSERT_EQ(l.glyphs.size(), 4u);
  for (const auto& g : l.glyphs) EXPECT_NE(g.glyph, 0);
  // Each broken byte shows as the replacement character; nothing is read past the end.
  engine::TextLayout broken = layout("a\xff\xe2\x82", engine::TextAlignment::UpperLeft, 400);
  ASSERT_EQ(broken.glyphs.size(), 4u);
  for (size_t i = 1; i < 4; ++i) EXPECT_EQ(broken.glyphs[i].glyph, font().glyphIndex(U'\uFFFD'));
}

TEST_F(TextTest, DrawsGlyphsFromTheAtlasAtTheirScreenSize) {
  auto& label = text("Gol");
  label.color = engine::Color::yellow();
  frames();
  std::vector<engine::Quad2D> full = overlay();
  ASSERT_EQ(full.size(), 3u);
  const engine::TexturePtr atlas = ui().fonts().atlas().texture();
  for (const auto& q : full) {
    EXPECT_EQ(q.texture, atlas);
    EXPECT_EQ(q.color, engine::Color::yellow());
  }
  // The atlas holds coverage in its alpha: some glyph pixels are opaque.
  const auto& pixels = atlas->pixels();
  EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [](uint32_t p) { return (p >> 24) > 200; }));

  world.input().setScreen(540, 960, 160);
  frames();
  ASSERT_EQ(overlay().size(), 3u);
  auto height = [](const engine::Quad2D& q) { return q.corners[2].y - q.corners[1].y; };
  EXPECT_NEAR(height(overlay()[0]) / height(full[0]), 0.5f, 0.05f);
}

TEST_F(TextTest, BoldIsWider) {
  auto& label = text("Futbolista");
  float regular = label.preferredWidth();
  label.fontStyle = engine::FontStyle::Bold;
  EXPECT_GT(label.preferredWidth(), regular);
}

TEST_F(TextTest, CaretShowsAfterTheText) {
  auto& label = text("");
  label.setCaretVisible(true);
  frames();
  ASSERT_EQ(overlay().size(), 1u);
  EXPECT_EQ(overlay()[0].texture, nullptr);
}

TEST_F(TextTest, MissingFontLogsOnceAndDrawsNothing) {
  engine::LogCapture log;
  ui().fonts().setFile(engine::FontStyle::Regular, "Fonts/Missing.ttf");
  auto& label = text("Hola");
  EXPECT_EQ(label.preferredWidth(), 0);
  EXPECT_EQ(label.lineCount(), 0);
  frames(2);
  EXPECT_TRUE(overlay().empty());
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Fonts/Missing.ttf"));
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST(GlyphAtlas, FullAtlasStartsAFreshTextureAndKeepsServing) {
  engine::LogCapture log;
  auto bytes = engine::Resources().loadBinary("Fonts/DejaVuSans.ttf");
  ASSERT_TRUE(bytes);
  auto font = engine::Font::fromBytes(std::move(*bytes), "DejaVuSans");
  ASSERT_TRUE(font);
  engine::GlyphAtlas atlas(256, 512);
  engine::TexturePtr first = atlas.texture();
  int glyph = font->glyphIndex(U'W');
  for (int pixels = 20; pixels <= 200; pixels += 10) ASSERT_NE(atlas.glyph(*font, 0, glyph, pixels), nullptr);
  EXPECT_GT(atlas.generation(), 1);
  EXPECT_NE(atlas.texture(), first);
  EXPECT_EQ(first->width(), 256);  // still whole for quads that were made with it
  EXPECT_LE(atlas.texture()->width(), 512);
  // Sizes outside the supported range are clamped, not refused.
  EXPECT_NE(atlas.glyph(*font, 0, glyph, 100000), nullptr);
  EXPECT_NE(atlas.glyph(*font, 0, glyph, -5), nullptr);
}

TEST(FontFile, NotAFontIsRefusedWithALogLine) {
  engine::LogCapture log;
  const auto notAFont = engine::Resources().loadBinary("TeamsDB.csv");
  ASSERT_TRUE(notAFont);
  EXPECT_EQ(engine::Font::fromBytes(*notAFont, "TeamsDB.csv"), nullptr);
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "not a TrueType font"));
}

// A text is laid out again only when its text, size or box changes, not every frame, and not
// because it was measured the other way (unwrapped) in between.
TEST_F(TextTest, IsLaidOutAgainOnlyWhenItsTextSizeOrBoxChanges) {
  std::string words;
  for (int i = 0; i < 100000; ++i) words += i % 7 == 6 ? ' ' : 'a';
  auto& label = text(words, {1000, 1800});
  frames();
  const int first = label.layoutCount();
  frames(30);
  label.preferredWidth();  // unwrapped, kept apart from the wrapped layout it draws
  frames(30);
  EXPECT_EQ(label.layoutCount(), first + 1) << "the frames and the measure laid it out only once more";

  struct Change {
    const char* what;
    std::function<void()> make;
    bool laysOut;
  };
  auto& rect = *label.gameObject().getComponent<engine::RectTransform>();
  const Change changes[] = {
      {"the same text set again", [&] { label.setText(words); }, false},
      {"a moved box",
       [&] {
         rect.setAnchoredPosition({40, 80});
       },
       false},
      {"another text", [&] { label.setText(words + "!"); }, true},
      {"another size", [&] { label.fontSize = 36; }, true},
      {"another box",
       [&] {
         rect.setSizeDelta({900, 1800});
       },
       true},
  };
  for (const Change& change : changes) {
    const int before = label.layoutCount();
    change.make();
    frames(3);
    EXPECT_EQ(label.layoutCount(), before + (change.laysOut ? 1 : 0)) << change.what;
  }
}

// Of a text far longer than the screen, only the glyphs on the screen are drawn.
TEST_F(TextTest, OnlyTheGlyphsOnTheScreenAreDrawn) {
  std::string words;
  for (int i = 0; i < 100000; ++i) words += i % 7 == 6 ? ' ' : 'a';
  auto& label = text(words, {1000, 1800});
  frames();
  const size_t drawn = overlay().size();
  EXPECT_GT(drawn, 500u) << "the screenful shows";
  EXPECT_LT(drawn, 5000u) << "of some 85,000 glyphs";
  for (const engine::Quad2D& q : overlay()) EXPECT_GT(q.corners[2].y, 0.0f);
  // Moved down by half a screen, the lower half of the box leaves the screen: fewer glyphs.
  label.gameObject().getComponent<engine::RectTransform>()->setAnchoredPosition({0, -960});
  frames();
  EXPECT_LT(overlay().size(), drawn);
  EXPECT_GT(overlay().size(), 100u);
}

}  // namespace
}  // namespace test
