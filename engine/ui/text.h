#pragma once
// A text in DejaVu Sans: UTF-8, a size in canvas units, a colour, an alignment, line breaks
// and word wrapping. Glyphs are rasterised at the size they take on the screen, so texts are
// sharp at any window size. Measuring works without a GPU.
#include <string>
#include <vector>

#include "engine/ui/font_library.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine {

class Text : public Graphic {
 public:
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Regular;
  TextAlignment alignment = TextAlignment::UpperLeft;
  // Wraps within the rectangle's width (one without width does not wrap); lines that
  // overflow its height still show.
  bool wrap = true;
  float lineSpacing = 1;
  // Steps the size down from fontSize, to minFontSize at the least, until the text fits
  // its rectangle, so that a long word never overflows a label.
  bool bestFit = false;
  int minFontSize = 10;

  // Colours of the first paragraphs (the text between line breaks), each in place of the
  // text's colour; those past its end take the text's colour.
  std::vector<Color> paragraphColors;

  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }

  // The widest line without wrapping, and the height of all lines wrapped at the current
  // width, in canvas units; 0 when the font is missing.
  float preferredWidth();
  float preferredHeight();
  int lineCount();
  // The size the text is drawn at: fontSize, or smaller where best fit stepped it down.
  int shownFontSize();
  // Whether the text, at its shown size, stays inside its rectangle (see fitsRect).
  bool fitsItsBox();

  // How many layout passes the text has taken: it is laid out again only when its text,
  // size, style or box changes (best fit takes a few passes then). Tests and benchmarks
  // watch it.
  int layoutCount() const { return layoutCount_; }

  // A caret after the last character (input fields show it while they are edited).
  void setCaretVisible(bool visible) { caretVisible_ = visible; }
  bool caretVisible() const { return caretVisible_; }

  void draw(const UiElement& element, UiPainter& painter) override;

 private:
  // The colour a glyph of the paragraph is drawn in.
  Color shadeOf(int paragraph, const UiElement& element) const;
  // The layout for this rectangle, made again only when something it depends on changed.
  const TextLayout* layoutIn(FontLibrary& fonts, const Rect2D& rect, bool wrapLines);
  const TextLayout* measured(bool wrapLines);
  TextLayout layoutAt(const Font& font, int size, const Rect2D& rect, bool wrapLines);

  std::string text_;
  bool caretVisible_ = false;

  struct Cached {
    std::string text;
    int fontSize = 0;
    FontStyle style = FontStyle::Regular;
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool wrap = false;
    float lineSpacing = 0;
    bool bestFit = false;
    int minFontSize = 0;
    Rect2D rect;
    bool valid = false;
  };
  struct Laid {
    Cached key;
    TextLayout layout;
    int shownSize = 0;
  };
  // Unwrapped and wrapped apart, so that measuring the one way keeps the other.
  Laid laid_[2];
  int layoutCount_ = 0;
};

}  // namespace engine
