#pragma once
// A picture: a sprite (a texture, or part of one) tinted by the colour, drawn whole or
// filled to an amount along a direction or around its centre. Without a sprite it is a
// plain rectangle of its colour.
#include "engine/render/draw2d.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image_fill.h"

namespace engine {

struct Sprite {
  TexturePtr texture;
  Rect2D pixels;  // the part of the texture, in pixels from its bottom-left; empty: all of it

  Vector2 uvMin() const;
  Vector2 uvMax() const;
};

class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };

  Sprite sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  bool fillClockwise = true;

  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount);

  void draw(const UiElement& element, UiPainter& painter) override;

 private:
  float fillAmount_ = 1;
};

}  // namespace engine
