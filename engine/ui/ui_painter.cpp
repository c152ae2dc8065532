/*
 * Builds screen quads from boxes or corners in element space and adds them to the draw list. rect
 * only turns its box into four corners; corners does the transforming, clipping and dropping.
 */
#include "engine/ui/ui_painter.h"

#include "engine/ui/graphic.h"
#include "engine/ui/ui_element.h"

namespace engine {

namespace {

bool overlaps(const Rect2D& a, const Rect2D& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

Color UiPainter::shade(const Graphic& graphic, const UiElement& element) {
  return shade(graphic.color, graphic, element);
}

// Group alpha scales only the opacity: a base alpha of 0.8 in an element at 0.5 gives 0.4 under an
// opaque tint.
Color UiPainter::shade(Color base, const Graphic& graphic, const UiElement& element) {
  Color c = base * graphic.tint();
  c.a *= element.alpha;
  return c;
}

void UiPainter::rect(const UiElement& element, const Rect2D& local, Vector2 uvMin, Vector2 uvMax, Color color,
                     const TexturePtr& texture) {
  Corners2D c{Vector2{local.x, local.y}, Vector2{local.x + local.width, local.y},
              Vector2{local.x + local.width, local.y + local.height}, Vector2{local.x, local.y + local.height}};
  corners(element, c, uvMin, uvMax, color, texture);
}

void UiPainter::corners(const UiElement& element, const Corners2D& local, Vector2 uvMin, Vector2 uvMax, Color color,
                        const TexturePtr& texture) {
  if (color.a <= 0) return;
  Quad2D quad;
  for (int i = 0; i < 4; ++i) {
    Vector3 p = element.world.multiplyPoint3x4({local[i].x, local[i].y, 0});
    quad.corners[i] = {p.x, p.y};
  }
  if (element.clipped) {
    Corners2D screen{quad.corners[0], quad.corners[1], quad.corners[2], quad.corners[3]};
    // Tested on the quad's upright bounds, so a rotated quad may be kept though it lies just
    // outside. A quad partly inside is kept whole and carries the clip along.
    if (!overlaps(boundsOf(screen), element.clip)) return;
    quad.hasClip = true;
    quad.clip = element.clip;
  }
  quad.uvMin = uvMin;
  quad.uvMax = uvMax;
  quad.color = color;
  quad.texture = texture;
  list_.add(quad);
}

}  // namespace engine
