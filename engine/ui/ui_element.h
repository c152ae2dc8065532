#pragma once
// One laid-out UI element of the current pass, in draw order: where it is on the screen
// and what it inherits from the groups and masks above it.
#include "engine/math/matrix4.h"
#include "engine/render/draw2d.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class GameObject;
class Graphic;
class Selectable;

struct UiElement {
  // Handles, because listeners run between the layout and later uses of the element and
  // may destroy things at once.
  Ref<GameObject> object;
  Ref<Graphic> graphic;  // the object's enabled graphic, if any
  Ref<Selectable> selectable;
  Matrix4 world;  // element space to screen pixels
  Rect2D rect;    // in element space, the pivot at the origin
  Corners2D corners{};
  float alpha = 1;  // the product of the canvas groups above and on it
  bool interactable = true;
  bool blocksRaycasts = true;
  bool clipped = false;
  Rect2D clip;  // screen pixels, when clipped

  bool contains(Vector2 screenPoint) const {
    return (!clipped || clip.contains(screenPoint)) && quadContains(corners, screenPoint);
  }
};

}  // namespace engine
