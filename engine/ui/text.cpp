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

const TextLayout* Text::layoutIn(FontLibrary& fonts, const Rect2D& rect, bool wrapLines) {
  const Font* font = fonts.font(fontStyle);
  if (!font) return nullptr;
  bool same = key_.valid && key_.fontSize == fontSize && key_.style == fontStyle && key_.alignment == alignment &&
              key_.wrap == wrapLines && key_.lineSpacing == lineSpacing && sameRect(key_.rect, rect) &&
              key_.text == text_;
  if (!same) {
    TextSettings settings{static_cast<float>(std::max(fontSize, 0)), alignment, wrapLines, lineSpacing};
    layout_ = layoutText(*font, text_, settings, rect);
    key_ = Cached{text_, fontSize, fontStyle, alignment, wrapLines, lineSpacing, rect, true};
  }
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

void Text::draw(const UiElement& element, UiPainter& painter) {
  if (fontSize <= 0 || (text_.empty() && !caretVisible_)) return;
  FontLibrary& fonts = painter.fonts();
  const TextLayout* layout = layoutIn(fonts, element.rect, wrap);
  if (!layout) return;
  const Font& font = *fonts.font(fontStyle);
  Color shade = UiPainter::shade(*this, element);

  // Rasterise at the pixel size the text takes on the screen.
  float onScreen = static_cast<float>(fontSize) * planarScale(element.world).y;
  int pixels = std::clamp(static_cast<int>(std::lround(onScreen)), 1, GlyphAtlas::kLargestPixels);
  float unitsPerPixel = static_cast<float>(fontSize) / static_cast<float>(pixels);
  GlyphAtlas& atlas = fonts.atlas();
  for (const PlacedGlyph& placed : layout->glyphs) {
    const GlyphAtlas::Glyph* glyph = atlas.glyph(font, FontLibrary::keyOf(fontStyle), placed.glyph, pixels);
    if (!glyph || glyph->width == 0) continue;
    Rect2D quad{placed.x + glyph->left * unitsPerPixel, placed.baseline - (glyph->top + glyph->height) * unitsPerPixel,
                glyph->width * unitsPerPixel, glyph->height * unitsPerPixel};
    painter.rect(element, quad, glyph->uvMin, glyph->uvMax, shade, atlas.texture());
  }
  if (caretVisible_) {
    float size = static_cast<float>(fontSize);
    Rect2D caret{layout->caret.x, layout->caret.y + font.descent() * size, std::max(2.0f, size * 0.07f),
                 (font.ascent() - font.descent()) * size};
    painter.rect(element, caret, {0, 0}, {1, 1}, shade, nullptr);
  }
}

}  // namespace engine
