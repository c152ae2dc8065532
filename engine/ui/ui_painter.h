#pragma once
// Turns a graphic's pieces, given in its element's own space, into screen quads of the
// 2D draw list: transformed by the element's matrix, clipped by the masks above it, and
// dropped when they are invisible or entirely clipped away.
#include "engine/render/draw2d.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class FontLibrary;
class Graphic;
struct UiElement;

class UiPainter {
 public:
  UiPainter(DrawList2D& list, FontLibrary& fonts) : list_(list), fonts_(fonts) {}

  FontLibrary& fonts() { return fonts_; }
  // The colour a graphic draws with: its colour, its tint and its groups' alpha.
  static Color shade(const Graphic& graphic, const UiElement& element);
  // The same over another base colour (a text's paragraph of its own colour).
  static Color shade(Color base, const Graphic& graphic, const UiElement& element);

  void rect(const UiElement& element, const Rect2D& local, Vector2 uvMin, Vector2 uvMax, Color color,
            const TexturePtr& texture);
  // Local corners in quad order (bottom-left, bottom-right, top-right, top-left).
  void corners(const UiElement& element, const Corners2D& local, Vector2 uvMin, Vector2 uvMax, Color color,
               const TexturePtr& texture);

 private:
  DrawList2D& list_;
  FontLibrary& fonts_;
};

}  // namespace engine
