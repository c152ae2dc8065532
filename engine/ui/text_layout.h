#pragma once
// Places the glyphs of a UTF-8 text in a rectangle: line breaks at '\n', word wrapping at
// spaces (a word wider than the line breaks between characters), kerning, and one of nine
// alignments. Invalid UTF-8 shows as U+FFFD; other control characters are skipped.
#include <string_view>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/render/draw2d.h"

namespace engine {

class Font;

enum class TextAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

struct TextSettings {
  float fontSize = 14;
  TextAlignment alignment = TextAlignment::UpperLeft;
  bool wrap = true;
  float lineSpacing = 1;
};

struct PlacedGlyph {
  int glyph = 0;
  float x = 0, baseline = 0;  // the pen on the baseline, in the rectangle's space
  int paragraph = 0;          // which paragraph of the text (split at '\n') it belongs to
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  int lineCount = 0;
  float widestLine = 0;
  float height = 0;        // from the first line's ascent to the last line's descent
  Vector2 caret;           // the pen after the last character, on its baseline
  bool brokeWord = false;  // a word too wide for the line was broken between characters
};

// Whether the laid-out lines stay inside the rectangle: none wider or overflowing its
// height, and no word broken between characters.
bool fitsRect(const TextLayout& layout, const Rect2D& rect);

TextLayout layoutText(const Font& font, std::string_view text, const TextSettings& settings, const Rect2D& rect);

}  // namespace engine
