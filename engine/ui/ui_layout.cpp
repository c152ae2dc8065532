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

Rect2D intersection(const Rect2D& a, const Rect2D& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The matrix that draws the element scaled by `scale` about its rectangle's centre.
Matrix4 scaledAboutCentre(const Matrix4& world, const Rect2D& rect, float scale) {
  const Vector3 centre{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f, 0};
  return world * Matrix4::translation(centre) * Matrix4::scaling({scale, scale, 1}) * Matrix4::translation(-centre);
}

void visit(GameObject& object, const Matrix4& world, const Rect2D& rect, const Inherited& above,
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
  if (const auto* group = object.getComponent<CanvasGroup>(); group && group->enabled()) {
    e.alpha *= clamp01(group->alpha);
    e.interactable = e.interactable && group->interactable;
    e.blocksRaycasts = e.blocksRaycasts && group->blocksRaycasts;
  }
  if (Graphic* graphic = object.getComponent<Graphic>(); graphic && graphic->enabled()) e.graphic = graphic;
  if (Selectable* selectable = object.getComponent<Selectable>()) {
    e.selectable = selectable;
    selectable->prepareLayout();
    // Drawn scaled with everything on it; hit and recorded at full size.
    if (const float scale = selectable->drawnScale(); scale != 1 && std::isfinite(scale) && scale > 0)
      e.world = scaledAboutCentre(world, rect, scale);
  }
  if (auto* rectTransform = object.getComponent<RectTransform>())
    rectTransform->recordLayout(above.world, world, rect, e.corners);

  Inherited below{e.world, rect, e.alpha, e.interactable, e.blocksRaycasts, e.clipped, e.clip};
  if (const auto* mask = object.getComponent<RectMask>(); mask && mask->enabled()) {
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
    auto* childRect = child.getComponent<RectTransform>();
    Rect2D placed = childRect ? childRect->placeIn(rect) : centredRect(rect.width, rect.height);
    Matrix4 childWorld = e.world * Matrix4::trs(ct.localPosition(), ct.localRotation(), ct.localScale());
    visit(child, childWorld, placed, below, out);
  }
}

}  // namespace

void layoutCanvas(Canvas& canvas, std::vector<UiElement>& out) {
  canvas.drive();
  Transform& t = canvas.transform();
  Inherited top;
  top.world = t.parent() ? t.parent()->localToWorld() : Matrix4::identity();
  visit(canvas.gameObject(), t.localToWorld(), canvas.rect(), top, out);
}

}  // namespace engine
