/*
 * Walks the object tree of a root canvas depth first and appends one UiElement for the canvas's
 * object and for each active object below it. Each visit combines what the parent hands down in
 * Inherited with the object's own group, scale and mask, records the result in its RectTransform,
 * and hands a new Inherited to the children. The list is only appended to, so the caller clears it
 * and may lay out several canvases into it in turn.
 */
#include "engine/ui/ui_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/selectable.h"

namespace engine {

namespace {

struct Inherited {
  Matrix4 world;
  Rect2D rect;
  float alpha = 1;
  bool interactable = true, blocksRaycasts = true;
  bool clipped = false;
  Rect2D clip;
};

// Boxes that do not meet give a size of 0, not a negative one: x from 0 to 100 against 120 to 200
// gives x 120, width 0.
Rect2D intersection(const Rect2D& a, const Rect2D& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The matrix that draws the element scaled by `scale` about its rectangle's centre.
Matrix4 scaledAboutCentre(const Matrix4& world, const Rect2D& rect, float scale) {
  const Vector3 centre{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f, 0};
  // Read from the right: centre to the origin, scale, back, then world. A box from 0 to 100 at
  // scale 0.9 is drawn from 5 to 95.
  return world * Matrix4::translation(centre) * Matrix4::scaling({scale, scale, 1}) * Matrix4::translation(-centre);
}

// The components the layout reads, found in one pass: the layout meets every element every
// frame, and one cast per kind and component was most of its time. None of these kinds
// derives from another, so a component that is one of them is none of the others.
struct UiParts {
  CanvasGroup* group = nullptr;
  Graphic* graphic = nullptr;
  Selectable* selectable = nullptr;
  RectTransform* rect = nullptr;
  RectMask* mask = nullptr;
};

// True only when this component fills the slot; a filled slot is kept, so the first component of a
// kind wins.
template <class T>
bool take(Component* c, T*& slot) {
  if (slot) return false;
  slot = dynamic_cast<T*>(c);
  return slot != nullptr;
}

UiParts partsOf(const GameObject& object) {
  UiParts parts;
  for (const auto& owned : object.components()) {
    Component* c = owned.get();
    if (c->destroyRequested()) continue;
    take(c, parts.rect) || take(c, parts.graphic) || take(c, parts.selectable) || take(c, parts.group) ||
        take(c, parts.mask);
  }
  return parts;
}

void visit(GameObject& object, const UiParts& parts, const Matrix4& world, const Rect2D& rect, const Inherited& above,
           std::vector<UiElement>& out) {
  UiElement e;
  e.object = &object;
  e.world = world;
  e.rect = rect;
  e.corners = cornersOf(world, rect);
  e.alpha = above.alpha;
  e.interactable = above.interactable;
  e.blocksRaycasts = above.blocksRaycasts;
  e.clipped = above.clipped;
  e.clip = above.clip;
  if (const CanvasGroup* group = parts.group; group && group->enabled()) {
    e.alpha *= clamp01(group->alpha);
    e.interactable = e.interactable && group->interactable;
    e.blocksRaycasts = e.blocksRaycasts && group->blocksRaycasts;
  }
  if (Graphic* graphic = parts.graphic; graphic && graphic->enabled()) e.graphic = graphic;
  if (Selectable* selectable = parts.selectable) {
    e.selectable = selectable;
    // Runs before the children are placed, so what it moves below itself shows in this pass; the
    // object's own rect and matrix are already taken.
    selectable->prepareLayout();
    // Drawn scaled with everything on it; hit and recorded at full size.
    if (const float scale = selectable->drawnScale(); scale != 1 && std::isfinite(scale) && scale > 0)
      e.world = scaledAboutCentre(world, rect, scale);
  }
  if (parts.rect) parts.rect->recordLayout(above.world, world, rect, e.corners);

  // Children inherit the scaled matrix, so their hit corners scale with it, unlike this element's
  // own.
  Inherited below{e.world, rect, e.alpha, e.interactable, e.blocksRaycasts, e.clipped, e.clip};
  if (const RectMask* mask = parts.mask; mask && mask->enabled()) {
    // The clip is upright, so a rotated mask cuts to its bounding box. It goes into below alone:
    // the mask's own graphic is not cut by it.
    Rect2D bounds = boundsOf(e.corners);
    below.clip = e.clipped ? intersection(e.clip, bounds) : bounds;
    below.clipped = true;
  }
  out.push_back(e);

  Transform& t = object.transform();
  for (int i = 0, n = t.childCount(); i < n; ++i) {
    GameObject& child = t.child(i)->gameObject();
    if (!child.activeInHierarchy()) continue;
    Transform& ct = child.transform();
    const UiParts childParts = partsOf(child);
    // A child without a RectTransform gets a box of its parent's size.
    Rect2D placed = childParts.rect ? childParts.rect->placeIn(rect) : centredRect(rect.width, rect.height);
    Matrix4 childWorld = e.world * Matrix4::trs(ct.localPosition(), ct.localRotation(), ct.localScale());
    visit(child, childParts, childWorld, placed, below, out);
  }
}

}  // namespace

void layoutCanvas(Canvas& canvas, std::vector<UiElement>& out) {
  canvas.drive();
  Transform& t = canvas.transform();
  Inherited top;
  top.world = t.parent() ? t.parent()->localToWorld() : Matrix4::identity();
  visit(canvas.gameObject(), partsOf(canvas.gameObject()), t.localToWorld(), canvas.rect(), top, out);
}

}  // namespace engine
