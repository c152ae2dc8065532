#pragma once
// A picture: a sprite (a texture, or part of one) tinted by the colour, drawn whole,
// sliced by the sprite's border (corners keep their size while the middle stretches) or
// filled to an amount along a direction or around its centre. A sprite with a border filled
// along a direction is drawn sliced over the filled part, so a rounded bar keeps its ends
// round and its length matches the amount. Without a sprite it is a plain rectangle of its
// colour. It may cast a soft shadow, drawn beneath it.
#include "engine/render/draw2d.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image_fill.h"
#include "engine/ui/image_slice.h"

namespace engine {

struct Sprite {
  TexturePtr texture;
  Rect2D pixels;         // the part of the texture, in pixels from its bottom-left; empty: all of it
  SliceBorder border{};  // for sliced drawing, in the sprite's pixels

  Vector2 uvMin() const;
  Vector2 uvMax() const;
  // The size of the part in pixels; 0 without a texture.
  Vector2 pixelSize() const;
};

// A sliced sprite drawn under the image, grown by `spread` on every side and moved by
// `offset` (canvas units), in its own colour: the image's tint does not darken it.
struct ImageShadow {
  Sprite sprite;
  Color color = Color::clear();  // clear: no shadow
  Vector2 offset{0, 0};
  float spread = 0;
  float borderScale = 1;
};

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };

  Sprite sprite;
  Type type = Type::Simple;
  // Canvas units per pixel of the sprite's border when sliced.
  float borderScale = 1;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  bool fillClockwise = true;
  ImageShadow shadow;

  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount);

  void draw(const UiElement& element, UiPainter& painter) override;

 private:
  void drawFilled(const UiElement& element, UiPainter& painter, Color shade);
  // The part of `r` a horizontal or vertical fill covers.
  Rect2D linearFillRect(const Rect2D& r) const;
  float fillAmount_ = 1;
};

}  // namespace engine
