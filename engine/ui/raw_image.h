#pragma once
// A texture shown as it is (a camera's render target, a downloaded picture), through a
// rectangle of texture coordinates. Without a texture it is a plain rectangle.
#include "engine/render/draw2d.h"
#include "engine/ui/graphic.h"

namespace engine {

class RawImage : public Graphic {
 public:
  TexturePtr texture;
  Rect2D uvRect{0, 0, 1, 1};

  void draw(const UiElement& element, UiPainter& painter) override;
};

}  // namespace engine
