#pragma once
// Something a UI element draws: an image, a raw image, a text. Its colour is the game's to
// set; the tint belongs to the control that uses the graphic (a pressed button darkens it)
// and multiplies the colour without changing it.
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {

struct UiElement;
class UiPainter;
class RectTransform;

class Graphic : public Component {
 public:
  Color color = Color::white();
  // Whether touches can hit it; a hit goes to the nearest control at or above it.
  bool raycastTarget = true;

  Color tint() const { return tint_; }
  void setTint(Color tint) { tint_ = tint; }
  RectTransform* rectTransform() const;

  // Adds the graphic's quads for its laid-out element.
  virtual void draw(const UiElement& element, UiPainter& painter) = 0;

 private:
  Color tint_ = Color::white();
};

}  // namespace engine
