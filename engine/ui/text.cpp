/*
 * Measures a string and draws it as glyph quads in the space of its UI element. Measuring and
 * drawing both go through layoutIn, which keeps one wrapped and one unwrapped layout and makes a
 * layout again only when a stored input differs. Measuring reads the box from the object's
 * RectTransform, while draw uses the rectangle in the element it is given. The pointer layoutIn
 * returns leads into this object's cache, so a later call with the same wrapping may change what
 * it shows.
 */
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

// Not-a-number equals itself here (a window shrunk to nothing gives such boxes), so that
// such a box does not make the text be laid out again every frame.
bool same(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

bool sameRect(const Rect2D& a, const Rect2D& b) {
  return same(a.x, b.x) && same(a.y, b.y) && same(a.width, b.width) && same(a.height, b.height);
}

// Boxes that only touch do not overlap, and not-a-number in either box makes the answer false.
bool overlaps(const Rect2D& a, const Rect2D& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The part of the element's space that reaches the screen: the screen, within the masks
// above the element, taken back through the element's matrix.
Rect2D visibleInElement(const UiElement& element, const Input& input) {
  Rect2D screen{0, 0, static_cast<float>(input.screenWidth()), static_cast<float>(input.screenHeight())};
  if (element.clipped) {
    const float left = std::max(screen.x, element.clip.x), bottom = std::max(screen.y, element.clip.y);
    const float right = std::min(screen.x + screen.width, element.clip.x + element.clip.width);
    const float top = std::min(screen.y + screen.height, element.clip.y + element.clip.height);
    screen = {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
  }
  const Matrix4 toElement = element.world.inverse();
  // Under a rotation any corner can be the outermost, so all four are taken and their upright
  // bounds returned. These may exceed the visible part, which lets some unseen glyphs through.
  float left = INFINITY, bottom = INFINITY, right = -INFINITY, top = -INFINITY;
  for (Vector2 corner :
       {Vector2{screen.x, screen.y}, Vector2{screen.x + screen.width, screen.y},
        Vector2{screen.x, screen.y + screen.height}, Vector2{screen.x + screen.width, screen.y + screen.height}}) {
    const Vector3 p = toElement.multiplyPoint3x4({corner.x, corner.y, 0});
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    bottom = std::min(bottom, p.y);
    top = std::max(top, p.y);
  }
  return {left, bottom, right - left, top - bottom};
}

}  // namespace

TextLayout Text::layoutAt(const Font& font, int size, const Rect2D& rect, bool wrapLines) {
  ++layoutCount_;
  TextSettings settings{static_cast<float>(size), alignment, wrapLines, lineSpacing};
  return layoutText(font, text_, settings, rect);
}

const TextLayout* Text::layoutIn(FontLibrary& fonts, const Rect2D& rect, bool wrapLines) {
  const Font* font = fonts.font(fontStyle);
  if (!font) return nullptr;
  Laid& laid = laid_[wrapLines ? 1 : 0];
  const Cached& key = laid.key;
  // Wrapping is not compared because the slot already stands for it. The sizes compared are the
  // requested ones, not the size best fit chose.
  bool unchanged = key.valid && key.fontSize == fontSize && key.style == fontStyle && key.alignment == alignment &&
                   key.lineSpacing == lineSpacing && key.bestFit == bestFit && key.minFontSize == minFontSize &&
                   sameRect(key.rect, rect) && key.text == text_;
  if (unchanged) return &laid.layout;
  int& shown = laid.shownSize;
  TextLayout& layout = laid.layout;
  const int largest = std::max(fontSize, 0);
  shown = largest;
  layout = layoutAt(*font, largest, rect, wrapLines);
  if (bestFit && largest > 1 && !fitsRect(layout, rect)) {
    // A smaller size never makes the text wider or taller, so halving the range finds the
    // largest size that fits; a text that fits at no size stays at the smallest.
    int low = std::clamp(minFontSize, 1, largest), high = largest - 1;
    // With minFontSize above fontSize, low is clamped to fontSize, the loop is skipped and the
    // full size stays.
    shown = low;
    // With sizes 10 to 20 where 15 is the largest that fits, the loop tries 14 (fits), 17 (too
    // big), 15 (fits) and 16 (too big), and ends with 15.
    while (low <= high) {
      const int middle = (low + high) / 2;
      if (fitsRect(layoutAt(*font, middle, rect, wrapLines), rect)) {
        shown = middle;
        low = middle + 1;
      } else {
        high = middle - 1;
      }
    }
    // The trial layouts were not kept and layout still holds the full-size one, so the chosen size
    // needs one more pass.
    layout = layoutAt(*font, shown, rect, wrapLines);
  }
  laid.key = Cached{text_, fontSize, fontStyle, alignment, wrapLines, lineSpacing, bestFit, minFontSize, rect, true};
  return &layout;
}

const TextLayout* Text::measured(bool wrapLines) {
  RectTransform* rect = rectTransform();
  return layoutIn(world().system<UiSystem>().fonts(), rect ? rect->rect() : Rect2D{}, wrapLines);
}

// Best fit applies here too: the unwrapped text may be measured at a smaller size than the wrapped
// one.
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

// measured must run first, as it brings shownSize up to date.
int Text::shownFontSize() { return measured(wrap) ? laid_[wrap ? 1 : 0].shownSize : std::max(fontSize, 0); }

bool Text::fitsItsBox() {
  const TextLayout* layout = measured(wrap);
  RectTransform* rect = rectTransform();
  return !layout || fitsRect(*layout, rect ? rect->rect() : Rect2D{});
}

Color Text::shadeOf(int paragraph, const UiElement& element) const {
  const bool ownColour = paragraph < static_cast<int>(paragraphColors.size());
  return UiPainter::shade(ownColour ? paragraphColors[paragraph] : color, *this, element);
}

void Text::draw(const UiElement& element, UiPainter& painter) {
  if (fontSize <= 0 || (text_.empty() && !caretVisible_)) return;
  FontLibrary& fonts = painter.fonts();
  const TextLayout* layout = layoutIn(fonts, element.rect, wrap);
  if (!layout) return;
  const int size = laid_[wrap ? 1 : 0].shownSize;
  const Font& font = *fonts.font(fontStyle);
  Color shade = UiPainter::shade(*this, element);

  // Rasterise at the pixel size the text takes on the screen.
  float onScreen = static_cast<float>(size) * planarScale(element.world).y;
  int pixels = std::clamp(static_cast<int>(std::lround(onScreen)), 1, GlyphAtlas::kLargestPixels);
  // Size 14 at a y scale of 1.5 is rasterised at 21 pixels, 2/3 of a unit each; a glyph 12 pixels
  // wide becomes 8 units, which the matrix turns back into 12 pixels.
  float unitsPerPixel = static_cast<float>(size) / static_cast<float>(pixels);
  GlyphAtlas& atlas = fonts.atlas();
  // Only what reaches the screen is drawn: a long text costs the lines that show, not all.
  const Rect2D visible = visibleInElement(element, world().input());
  for (const PlacedGlyph& placed : layout->glyphs) {
    const GlyphAtlas::Glyph* glyph = atlas.glyph(font, FontLibrary::keyOf(fontStyle), placed.glyph, pixels);
    if (!glyph || glyph->width == 0) continue;
    // glyph->top counts downwards from the baseline: top -10 and height 12 put the lower edge 2
    // pixels below it.
    Rect2D quad{placed.x + glyph->left * unitsPerPixel, placed.baseline - (glyph->top + glyph->height) * unitsPerPixel,
                glyph->width * unitsPerPixel, glyph->height * unitsPerPixel};
    if (!overlaps(quad, visible)) continue;
    painter.rect(element, quad, glyph->uvMin, glyph->uvMax, shadeOf(placed.paragraph, element), atlas.texture());
  }
  // The caret reaches from descent to ascent in the text's base colour, whatever the last
  // paragraph's colour, and is 2 units wide up to sizes near 28.
  if (caretVisible_) {
    const float caretSize = static_cast<float>(size);
    Rect2D caret{layout->caret.x, layout->caret.y + font.descent() * caretSize, std::max(2.0f, caretSize * 0.07f),
                 (font.ascent() - font.descent()) * caretSize};
    painter.rect(element, caret, {0, 0}, {1, 1}, shade, nullptr);
  }
}

}  // namespace engine
