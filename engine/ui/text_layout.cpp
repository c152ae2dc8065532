#include "engine/ui/text_layout.h"

#include <algorithm>

#include "engine/text/utf8.h"
#include "engine/ui/font.h"

namespace engine {

namespace {

struct Character {
  char32_t code;
  int glyph;
  float kerning;  // against the character before it: moves this character, and so those after it
  float advance;  // including that kerning
};

float horizontalShare(TextAlignment a) {
  switch (a) {
    case TextAlignment::UpperCenter:
    case TextAlignment::MiddleCenter:
    case TextAlignment::LowerCenter: return 0.5f;
    case TextAlignment::UpperRight:
    case TextAlignment::MiddleRight:
    case TextAlignment::LowerRight: return 1;
    default: return 0;
  }
}

float verticalShare(TextAlignment a) {  // 0 top, 0.5 middle, 1 bottom
  switch (a) {
    case TextAlignment::MiddleLeft:
    case TextAlignment::MiddleCenter:
    case TextAlignment::MiddleRight: return 0.5f;
    case TextAlignment::LowerLeft:
    case TextAlignment::LowerCenter:
    case TextAlignment::LowerRight: return 1;
    default: return 0;
  }
}

// The paragraphs (split at '\n') of the text, as characters with their advances.
std::vector<std::vector<Character>> paragraphsOf(const Font& font, std::string_view text, float size) {
  std::vector<std::vector<Character>> paragraphs(1);
  int previous = -1;
  for (size_t at = 0; at < text.size();) {
    Utf8Char c = decodeUtf8(text, at);
    at += c.length;
    char32_t code = c.valid ? c.character : U'\uFFFD';
    if (code == U'\n') {
      paragraphs.emplace_back();
      previous = -1;
      continue;
    }
    if (code == U'\t') code = U' ';
    if (code < 0x20 || code == 0x7f) continue;
    int glyph = font.glyphIndex(code);
    const float kerning = previous >= 0 ? font.kerning(previous, glyph) * size : 0;
    paragraphs.back().push_back({code, glyph, kerning, font.advance(glyph) * size + kerning});
    previous = glyph;
  }
  return paragraphs;
}

// The end of the line that starts at `start`: characters [start, end) go on it, and the
// next line starts at `next` (spaces at a wrap are dropped).
// Returns whether a word was broken between characters.
bool breakLine(const std::vector<Character>& chars, size_t start, bool wrap, float width, size_t& end, size_t& next) {
  float x = 0;
  size_t lastSpace = std::string_view::npos;
  for (size_t i = start; i < chars.size(); ++i) {
    if (chars[i].code == U' ') {
      lastSpace = i;
    } else if (wrap && i > start && x + chars[i].advance > width) {
      if (lastSpace != std::string_view::npos) {
        end = lastSpace;
        next = lastSpace;
        while (next < chars.size() && chars[next].code == U' ') ++next;
        while (end > start && chars[end - 1].code == U' ') --end;
      } else {
        end = next = i;
        return true;
      }
      return false;
    }
    x += chars[i].advance;
  }
  end = next = chars.size();
  return false;
}

struct Line {
  const std::vector<Character>* chars;
  size_t begin, end;
  float width;
};

}  // namespace

TextLayout layoutText(const Font& font, std::string_view text, const TextSettings& settings, const Rect2D& rect) {
  TextLayout layout;
  float size = std::max(settings.fontSize, 0.0f);
  auto paragraphs = paragraphsOf(font, text, size);

  std::vector<Line> lines;
  for (const auto& chars : paragraphs) {
    size_t start = 0;
    do {
      size_t end = 0, next = 0;
      // A rectangle without width (not sized yet) shows its text on one line.
      if (breakLine(chars, start, settings.wrap && rect.width > 0, rect.width, end, next)) layout.brokeWord = true;
      float width = 0;
      for (size_t i = start; i < end; ++i) width += chars[i].advance;
      lines.push_back({&chars, start, end, width});
      start = next;
    } while (start < chars.size());
  }

  float lineHeight = (font.ascent() - font.descent() + font.lineGap()) * size * settings.lineSpacing;
  layout.lineCount = static_cast<int>(lines.size());
  layout.height = (font.ascent() - font.descent()) * size + lineHeight * static_cast<float>(lines.size() - 1);
  float top = rect.y + rect.height - (rect.height - layout.height) * verticalShare(settings.alignment);
  float across = horizontalShare(settings.alignment);

  float baseline = top - font.ascent() * size;
  for (const Line& line : lines) {
    layout.widestLine = std::max(layout.widestLine, line.width);
    float x = rect.x + (rect.width - line.width) * across;
    for (size_t i = line.begin; i < line.end; ++i) {
      const Character& c = (*line.chars)[i];
      if (c.code != U' ')
        layout.glyphs.push_back({c.glyph, x + c.kerning, baseline, static_cast<int>(line.chars - paragraphs.data())});
      x += c.advance;
    }
    layout.caret = {x, baseline};
    baseline -= lineHeight;
  }
  return layout;
}

bool fitsRect(const TextLayout& layout, const Rect2D& rect) {
  // Half a unit of slack for rounding in the measured advances.
  constexpr float kSlack = 0.5f;
  if (layout.glyphs.empty()) return true;
  return !layout.brokeWord && layout.widestLine <= rect.width + kSlack && layout.height <= rect.height + kSlack;
}

}  // namespace engine
