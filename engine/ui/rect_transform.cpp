/*
 * Works out UI rectangles and keeps each element's position tied to its anchors. Sizes come down
 * from a root canvas or the screen through layoutRectOf and parentRectOf, which call each other up
 * the hierarchy. The anchored position is not stored: it is the local position minus an anchor
 * reference, and the last reference is remembered so that placeIn can shift the element when its
 * parent changes size. recordLayout then stores the matrices and corners that the screen queries
 * read, so those lag behind rect() until the next layout.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace engine {

Rect2D centredRect(float width, float height) { return {-width * 0.5f, -height * 0.5f, width, height}; }

// What a transform is laid out in: its parent's rectangle, or the screen for a root.
Rect2D parentRectOf(const Transform& transform) {
  if (transform.parent()) return layoutRectOf(*transform.parent());
  const Input& input = world().input();
  return centredRect(static_cast<float>(input.screenWidth()), static_cast<float>(input.screenHeight()));
}

Rect2D layoutRectOf(const Transform& transform) {
  const GameObject& object = transform.gameObject();
  // A root canvas ends the walk up, so nothing above it affects the sizes below.
  if (const Canvas* canvas = object.getComponent<Canvas>(); canvas && canvas->isRoot()) return canvas->rect();
  Rect2D parentRect = parentRectOf(transform);
  if (const auto* rect = object.getComponent<RectTransform>()) return rect->sizedIn(parentRect);
  return centredRect(parentRect.width, parentRect.height);
}

Corners2D cornersOf(const Matrix4& world, const Rect2D& r) {
  auto at = [&](float x, float y) {
    Vector3 p = world.multiplyPoint3x4({x, y, 0});
    return Vector2{p.x, p.y};
  };
  return {at(r.x, r.y), at(r.x + r.width, r.y), at(r.x + r.width, r.y + r.height), at(r.x, r.y + r.height)};
}

// Either winding is accepted, so a mirrored element can still be hit, and a point exactly on an
// edge counts as inside.
bool quadContains(const Corners2D& c, Vector2 p) {
  // Inside a convex quad when the point lies on the same side of all four edges.
  bool anyPositive = false, anyNegative = false;
  for (int i = 0; i < 4; ++i) {
    Vector2 a = c[i], b = c[(i + 1) % 4];
    float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    if (cross > 0) anyPositive = true;
    if (cross < 0) anyNegative = true;
  }
  // A quad shrunk to a single point gives 0 for all four cross products, which the sign test alone
  // would accept for any point.
  Rect2D box = boundsOf(c);
  return !(anyPositive && anyNegative) && box.width > 0 && box.height > 0;
}

Rect2D boundsOf(const Corners2D& c) {
  float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
  for (const Vector2& p : c) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

// These are lengths, so a mirrored axis still gives a positive scale.
Vector2 planarScale(const Matrix4& m) {
  return {std::sqrt(m.m[0][0] * m.m[0][0] + m.m[0][1] * m.m[0][1]),
          std::sqrt(m.m[1][0] * m.m[1][0] + m.m[1][1] * m.m[1][1])};
}

Matrix4 planarInverse(const Matrix4& m) {
  // x' = a x + b y + tx, y' = c x + d y + ty  (m[column][row])
  float a = m.m[0][0], b = m.m[1][0], c = m.m[0][1], d = m.m[1][1], tx = m.m[3][0], ty = m.m[3][1];
  float det = a * d - b * c;
  Matrix4 inverse;
  // Written as a negated comparison so that a NaN determinant also takes this branch.
  if (!(std::fabs(det) > 1e-12f)) {
    inverse.m[0][0] = inverse.m[1][1] = 0;
    return inverse;
  }
  inverse.m[0][0] = d / det;
  inverse.m[1][0] = -b / det;
  inverse.m[0][1] = -c / det;
  inverse.m[1][1] = a / det;
  // Uses the four entries just written, so it must come after them. With scale 2 and tx 10, the
  // entries are 0.5 and -5, and x' = 20 maps back to 20 * 0.5 - 5 = 5.
  inverse.m[3][0] = -(inverse.m[0][0] * tx + inverse.m[1][0] * ty);
  inverse.m[3][1] = -(inverse.m[0][1] * tx + inverse.m[1][1] * ty);
  return inverse;
}

// With anchors 0 and 1, a parent 300 wide and a size delta of -20, the width is 280; with equal
// anchors the parent's size drops out and the size delta is the size.
Rect2D RectTransform::sizedIn(const Rect2D& parentRect) const {
  float width = parentRect.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
  float height = parentRect.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
  return {-width * pivot_.x, -height * pivot_.y, width, height};
}

// The reference lies between the two anchors at the pivot's fraction. For a parent from -150 to
// 150 with anchors 0 and 1, a pivot of 0.5 gives 0 and a pivot of 0 gives -150.
Vector2 RectTransform::anchorReference(const Rect2D& parentRect) const {
  float fx = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
  float fy = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
  return {parentRect.x + parentRect.width * fx, parentRect.y + parentRect.height * fy};
}

Vector2 RectTransform::currentReference() const {
  // After a parent resize, the local position still belongs to the old reference until placeIn
  // runs; measuring against the new one would report a false offset. Under a different parent the
  // remembered point means nothing and is worked out afresh.
  if (hasReference_ && referenceParent_ == transform().parent()) return reference_;
  return anchorReference(parentRectOf(transform()));
}

void RectTransform::remember(Vector2 reference) {
  reference_ = reference;
  referenceParent_ = transform().parent();
  hasReference_ = true;
}

Vector2 RectTransform::anchoredPosition() const {
  Vector3 local = transform().localPosition();
  return Vector2{local.x, local.y} - currentReference();
}

void RectTransform::setAnchoredPosition(Vector2 position) {
  Vector2 reference = anchorReference(parentRectOf(transform()));
  // Remembered together with the position written against it, so the next placeIn does not shift
  // the element a second time.
  remember(reference);
  Vector3 local = transform().localPosition();
  transform().setLocalPosition({reference.x + position.x, reference.y + position.y, local.z});
}

void RectTransform::setAnchorMin(Vector2 anchor) { setAnchors(anchor, anchorMax_); }
void RectTransform::setAnchorMax(Vector2 anchor) { setAnchors(anchorMin_, anchor); }

void RectTransform::setAnchors(Vector2 min, Vector2 max) {
  // Read before the anchors change, because the position is measured against a reference that
  // depends on them.
  Vector2 kept = anchoredPosition();
  anchorMin_ = min;
  anchorMax_ = max;
  setAnchoredPosition(kept);
}

void RectTransform::setPivot(Vector2 pivot) {
  Vector2 kept = anchoredPosition();
  pivot_ = pivot;
  setAnchoredPosition(kept);
}

void RectTransform::stretchToParent() {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  pivot_ = {0.5f, 0.5f};
  sizeDelta_ = {0, 0};
  // Comes last, since it works out the reference from the anchors and pivot set above.
  setAnchoredPosition({0, 0});
}

Rect2D RectTransform::rect() const { return layoutRectOf(transform()); }

Rect2D RectTransform::placeIn(const Rect2D& parentRect) {
  Vector2 reference = anchorReference(parentRect);
  // Anchored to the right edge of a centred parent that grows from 200 to 300 wide, the reference
  // goes from 100 to 150 and a local x of 80 becomes 130, still 20 inside the edge. On a first
  // layout or under a new parent the local position is taken as it stands.
  if (hasReference_ && referenceParent_ == transform().parent() && !(reference == reference_)) {
    Vector3 local = transform().localPosition();
    Vector2 shift = reference - reference_;
    transform().setLocalPosition({local.x + shift.x, local.y + shift.y, local.z});
  }
  remember(reference);
  return sizedIn(parentRect);
}

void RectTransform::recordLayout(const Matrix4& parentWorld, const Matrix4& world, const Rect2D& rect,
                                 const Corners2D& corners) {
  parentWorld_ = parentWorld;
  world_ = world;
  laidOutRect_ = rect;
  corners_ = corners;
  laidOut_ = true;
}

Rect2D RectTransform::screenRect() const { return boundsOf(corners_); }

// The mean of the corners is the middle of the element even when it is rotated.
Vector2 RectTransform::screenCenter() const { return (corners_[0] + corners_[1] + corners_[2] + corners_[3]) * 0.25f; }

bool RectTransform::containsScreenPoint(Vector2 point) const { return laidOut_ && quadContains(corners_, point); }

}  // namespace engine
