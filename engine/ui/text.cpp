#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_element.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

bool sameRect(const Rect2D& a, const Rect2D& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

TextLayout Text::layoutAt(const Font& font, int size, const Rect2D& rect, bool wrapLines) const {
  TextSettings settings{static_cast<float>(size), alignment, wrapLines, lineSpacing};
  return layoutText(font, text_, settings, rect);
}

const TextLayout* Text::layoutIn(FontLibrary& fonts, const Rect2D& rect, bool wrapLines) {
  const Font* font = fonts.font(fontStyle);
  if (!font) return nullptr;
  bool same = key_.valid && key_.fontSize == fontSize && key_.style == fontStyle && key_.alignment == alignment &&
              key_.wrap == wrapLines && key_.lineSpacing == lineSpacing && key_.bestFit == bestFit &&
              key_.minFontSize == minFontSize && sameRect(key_.rect, rect) && key_.text == text_;
  if (same) return &layout_;
  const int largest = std::max(fontSize, 0);
  shownSize_ = largest;
  layout_ = layoutAt(*font, largest, rect, wrapLines);
  if (bestFit && largest > 1 && !fitsRect(layout_, rect)) {
    // A smaller size never makes the text wider or taller, so halving the range finds the
    // largest size that fits; a text that fits at no size stays at the smallest.
    int low = std::clamp(minFontSize, 1, largest), high = largest - 1;
    shownSize_ = low;
    while (low <= high) {
      const int middle = (low + high) / 2;
      if (fitsRect(layoutAt(*font, middle, rect, wrapLines), rect)) {
        shownSize_ = middle;
        low = middle + 1;
      } else {
        high = middle - 1;
      }
    }
    layout_ = layoutAt(*font, shownSize_, rect, wrapLines);
  }
  key_ = Cached{text_, fontSize, fontStyle, alignment, wrapLines, lineSpacing, bestFit, minFontSize, rect, true};
  return &layout_;
}

const TextLayout* Text::measured(bool wrapLines) {
  RectTransform* rect = rectTransform();
  return layoutIn(world().system<UiSystem>().fonts(), rect ? rect->rect() : Rect2D{}, wrapLines);
}

float Text::preferredWidth() {
  const TextLayout* layout = measured(false);
  return layout ? layout->widestLine : 0;
}

float Text::preferredHeight() {
  const TextLayout* layout = measured(wrap);
  return layout ? layout->height : 0;
}

int Text::lineCount() {
  const TextLayout* layout = measured(wrap);
  return layout ? layout->lineCount : 0;
}

int Text::shownFontSize() { return measured(wrap) ? shownSize_ : std::max(fontSize, 0); }

bool Text::fitsItsBox() {
  const TextLayout* layout = measured(wrap);
  RectTransform* rect = rectTransform();
  return !layout || fitsRect(*layout, rect ? rect->rect() : Rect2D{});
}

void Text::draw(const UiElement& element, UiPainter& painter) {
  if (fontSize <= 0 || (text_.empty() && !caretVisible_)) return;
  FontLibrary& fonts = painter.fonts();
  const TextLayout* layout = layoutIn(fonts, element.rect, wrap);
  if (!layout) return;
  const int size = shownSize_;
  const Font& font = *fonts.font(fontStyle);
  Color shade = UiPainter::shade(*this, element);

  // Rasterise at the pixel size the text takes on the screen.
  float onScreen = static_cast<float>(size) * planarScale(element.world).y;
  int pixels = std::clamp(static_cast<int>(std::lround(onScreen)), 1, GlyphAtlas::kLargestPixels);
  float unitsPerPixel = static_cast<float>(size) / static_cast<float>(pixels);
  GlyphAtlas& atlas = fonts.atlas();
  for (const PlacedGlyph& placed : layout->glyphs) {
    const GlyphAtlas::Glyph* glyph = atlas.glyph(font, FontLibrary::keyOf(fontStyle), placed.glyph, pixels);
    if (!glyph || glyph->width == 0) continue;
    Rect2D quad{placed.x + glyph->left * unitsPerPixel, placed.baseline - (glyph->top + glyph->height) * unitsPerPixel,
                glyph->width * unitsPerPixel, glyph->height * unitsPerPixel};
    painter.rect(element, quad, glyph->uvMin, glyph->uvMax, shade, atlas.texture());
  }
  if (caretVisible_) {
    const float caretSize = static_cast<float>(size);
    Rect2D caret{layout->caret.x, layout->caret.y + font.descent() * caretSize, std::max(2.0f, caretSize * 0.07f),
                 (font.ascent() - font.descent()) * caretSize};
    painter.rect(element, caret, {0, 0}, {1, 1}, shade, nullptr);
  }
}

}  // namespace engine
