#pragma once
// A screen-space canvas: the root of a UI tree, drawn over the 3D views. Its units are those
// of a reference resolution (1080 × 1920 by default) scaled to the screen: matching the width
// (0), the height (1), or a blend of the two in log space. The canvas drives its own
// transform (centred on the screen, scaled), so its descendants' world positions are pixels.
// Canvases draw in sort order (equal orders: in the order they were enabled); a canvas inside
// another canvas is laid out as a plain element of the outer one.
#include "engine/math/vector2.h"
#include "engine/render/draw2d.h"
#include "engine/scene/component.h"

namespace engine {

class Canvas : public Component {
 public:
  Vector2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0;
  int sortOrder = 0;

  // Pixels per canvas unit on the current screen.
  float scaleFactor() const;
  static float scaleFactorFor(Vector2 screen, Vector2 reference, float matchWidthOrHeight);
  // The canvas in its own units, centred on its origin.
  Rect2D rect() const;
  bool isRoot() const;
  // Places the canvas's transform for the current screen (the layout does this each pass).
  void drive();

  void onEnable() override;
  void onDisable() override;

 private:
  mutable bool warnedResolution_ = false;
};

}  // namespace engine
