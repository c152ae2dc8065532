/*
 * Draws the element's rectangle with one painter call, turning uvRect's origin and size into lower
 * and upper texture corners.
 */
#include "engine/ui/raw_image.h"

#include "engine/ui/ui_element.h"
#include "engine/ui/ui_painter.h"

namespace engine {

void RawImage::draw(const UiElement& element, UiPainter& painter) {
  painter.rect(element, element.rect, {uvRect.x, uvRect.y}, {uvRect.x + uvRect.width, uvRect.y + uvRect.height},
               UiPainter::shade(*this, element), texture);
}

}  // namespace engine
