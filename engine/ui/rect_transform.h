#pragma once
// The rectangle of a UI element, laid out against its parent's rectangle. Anchors are
// fractions of the parent's rectangle and the pivot a fraction of the element's own.
//
// Position, rotation and scale stay in the object's Transform: its local position is the
// pivot's place relative to the parent's pivot, so the world position of a UI object is in
// screen pixels. The anchored position (the pivot's offset from the anchor reference point)
// is read and written through that local position, and the layout keeps it when the
// parent's rectangle changes size (a new window size, a parent resized by code).
#include <array>

#include "engine/math/matrix4.h"
#include "engine/math/vector2.h"
#include "engine/render/draw2d.h"
#include "engine/scene/component.h"

namespace engine {

class Transform;

using Corners2D = std::array<Vector2, 4>;  // bottom-left, bottom-right, top-right, top-left

class RectTransform : public Component {
 public:
  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  Vector2 anchoredPosition() const;

  // Anchor and pivot changes keep the anchored position, so the element moves with them.
  void setAnchorMin(Vector2 anchor);
  void setAnchorMax(Vector2 anchor);
  void setAnchors(Vector2 min, Vector2 max);
  void setPivot(Vector2 pivot);
  void setSizeDelta(Vector2 size) { sizeDelta_ = size; }
  void setAnchoredPosition(Vector2 position);
  // Anchors on the parent's corners, no size delta, centred: the element fills its parent.
  void stretchToParent();

  // The rectangle in the element's own space (the pivot at the origin), from the current
  // sizes of its parents.
  Rect2D rect() const;

  // Results of the last layout pass.
  bool laidOut() const { return laidOut_; }
  const Corners2D& screenCorners() const { return corners_; }
  Rect2D screenRect() const;  // the bounding box of the corners
  Vector2 screenCenter() const;
  bool containsScreenPoint(Vector2 point) const;
  const Matrix4& worldMatrix() const { return world_; }
  const Matrix4& parentWorldMatrix() const { return parentWorld_; }
  Rect2D laidOutRect() const { return laidOutRect_; }

  // For the layout pass: the element's rectangle inside its parent's, after moving the
  // local position so that the anchored position survives a changed anchor reference.
  Rect2D placeIn(const Rect2D& parentRect);
  void recordLayout(const Matrix4& parentWorld, const Matrix4& world, const Rect2D& rect, const Corners2D& corners);
  // The size alone, without side effects.
  Rect2D sizedIn(const Rect2D& parentRect) const;

 private:
  friend class Canvas;
  Vector2 anchorReference(const Rect2D& parentRect) const;
  // The reference the next layout will keep the anchored position against.
  Vector2 currentReference() const;
  void remember(Vector2 reference);

  Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};

  bool hasReference_ = false;
  Vector2 reference_;
  const Transform* referenceParent_ = nullptr;

  bool laidOut_ = false;
  Matrix4 world_, parentWorld_;
  Rect2D laidOutRect_;
  Corners2D corners_{};
};

// The rectangle that a transform's UI children are laid out in, in its own space: a root
// canvas's, a RectTransform's, or for a plain object its parent's size centred on it.
Rect2D layoutRectOf(const Transform& transform);
Rect2D parentRectOf(const Transform& transform);
// A rectangle of the given size with its centre at the origin.
Rect2D centredRect(float width, float height);
Corners2D cornersOf(const Matrix4& world, const Rect2D& rect);
bool quadContains(const Corners2D& corners, Vector2 point);
Rect2D boundsOf(const Corners2D& corners);
// The scale that the matrix applies along its x and y axes.
Vector2 planarScale(const Matrix4& m);
// The inverse of the matrix's action on the x-y plane (UI scales may flatten z to 0, which
// leaves the full matrix without an inverse). A collapsed plane gives a matrix that maps
// everything to the origin.
Matrix4 planarInverse(const Matrix4& m);

}  // namespace engine
