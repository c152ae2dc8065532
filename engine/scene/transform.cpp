/*
 * Keeps a tree of poses in which a parent's object owns its children's objects and a scene owns
 * the roots. Only local values are stored, so each world read walks up the parents, and each world
 * write converts to local values first. Hierarchy changes move the owning pointer between lists,
 * then bring the scene pointers and active state of the moved subtree into line.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {

// Depends on parent_ and scene_, so it must be called before either changes to find the list that
// holds the object now.
std::vector<std::unique_ptr<GameObject>>& Transform::siblings() const {
  return parent_ ? parent_->owner_->children_ : owner_->scene_->roots_;
}

void Transform::placeInScene(GameObject& object, Scene* scene) {
  object.scene_ = scene;
  for (auto& child : object.children_) placeInScene(*child, scene);
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // isChildOf counts a transform as its own child. A cycle would make the upward walks endless and
  // leave the subtree owning itself.
  if (parent && (parent == this || parent->isChildOf(*this))) {
    log::error("cannot make '" + owner_->name() + "' a child of its own descendant");
    return;
  }
  // Read before parent_ changes, since these values are derived through the old parent.
  Vector3 worldPosition = position();
  Quaternion worldRotation = rotation();
  Vector3 worldScale = lossyScale();

  auto& from = siblings();
  auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == owner_; });
  // Takes ownership before the erase; otherwise removing the entry would delete the object.
  std::unique_ptr<GameObject> self = std::move(*it);
  from.erase(it);

  parent_ = parent;
  Scene* scene = parent ? parent->owner_->scene_ : owner_->scene_;
  placeInScene(*owner_, scene);
  if (parent)
    parent->owner_->children_.push_back(std::move(self));
  else
    scene->roots_.push_back(std::move(self));

  if (worldPositionStays) {
    setPosition(worldPosition);
    setRotation(worldRotation);
    Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one();
    // Lossy scale is a per-axis product, so dividing undoes it: world 6 under parent 3 gives local
    // 2. An axis with parent scale 0 takes the world value.
    auto divide = [](float a, float b) { return b == 0.0f ? a : a / b; };
    setLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                   divide(worldScale.z, parentScale.z)});
  }
  // Counts the move even when the local values were kept and no setter ran.
  ++version_;
  // The new parent may be active where the old one was not, or the reverse; a root counts as
  // having an active parent.
  world().refreshActive(*owner_, parent ? parent->owner_->activeInHierarchy_ : true);
}

int Transform::childCount() const { return static_cast<int>(owner_->children_.size()); }

Transform* Transform::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return &owner_->children_[index]->transform_;
}

Transform* Transform::find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    // "Panel/Text" is cut at 5: the first round finds "Panel" and leaves "Text", the second finds
    // "Text" and leaves an empty path, which ends the loop.
    size_t cut = path.find('/');
    std::string_view name = path.substr(0, cut);
    const Transform* next = nullptr;
    for (auto& c : at->owner_->children_)
      if (c->name() == name && !c->destroyRequested()) {
        next = &c->transform_;
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = cut == std::string_view::npos ? std::string_view{} : path.substr(cut + 1);
  }
  // An empty path never leaves this transform and gives null, not the transform itself.
  return at == this ? nullptr : const_cast<Transform*>(at);
}

int Transform::siblingIndex() const {
  auto& list = siblings();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == owner_) return static_cast<int>(i);
  return 0;
}

void Transform::setSiblingIndex(int index) {
  auto& list = siblings();
  int from = siblingIndex();
  // The list holds at least this object, so the upper bound is never below 0.
  int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (from == to) return;
  auto self = std::move(list[from]);
  list.erase(list.begin() + from);
  // The index is the final place: moving A from 0 to 2 in A B C D leaves B C D, then B C A D.
  list.insert(list.begin() + to, std::move(self));
}

void Transform::setAsLastSibling() { setSiblingIndex(static_cast<int>(siblings().size()) - 1); }

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

bool Transform::isChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

Vector3 Transform::position() const {
  return parent_ ? parent_->localToWorld().multiplyPoint3x4(localPosition_) : localPosition_;
}

void Transform::setPosition(Vector3 p) { setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p); }

Quaternion Transform::rotation() const {
  // Normalized so that rounding does not build up along a deep chain.
  return parent_ ? (parent_->rotation() * localRotation_).normalized() : localRotation_;
}

void Transform::setRotation(Quaternion q) {
  // World rotation is parent times local, so the parent's inverse goes on the left.
  setLocalRotation(parent_ ? Quaternion::inverse(parent_->rotation()) * q : q);
}

Vector3 Transform::lossyScale() const {
  // Multiplies axis by axis and ignores rotation, so the skew of a rotated child under an uneven
  // parent scale is not in it.
  return parent_ ? Vector3::scale(parent_->lossyScale(), localScale_) : localScale_;
}

Matrix4 Transform::localToWorld() const {
  Matrix4 local = Matrix4::trs(localPosition_, localRotation_, localScale_);
  return parent_ ? parent_->localToWorld() * local : local;
}

void Transform::translate(Vector3 delta, Space space) {
  setPosition(position() + (space == Space::Self ? transformDirection(delta) : delta));
}

void Transform::rotate(Vector3 eulerDegrees, Space space) {
  Quaternion turn = Quaternion::euler(eulerDegrees);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (space == Space::Self)
    setLocalRotation(localRotation_ * turn);
  else
    setRotation(turn * rotation());
}

void Transform::rotate(Vector3 axis, float degrees, Space space) {
  Quaternion turn = Quaternion::angleAxis(degrees, axis);
  if (space == Space::Self)
    setLocalRotation(localRotation_ * turn);
  else
    setRotation(turn * rotation());
}

void Transform::rotateAround(Vector3 point, Vector3 axis, float degrees) {
  Quaternion turn = Quaternion::angleAxis(degrees, axis);
  // Turns the offset from the point: half a turn about the up axis at the origin takes (1, 0, 0)
  // to (-1, 0, 0).
  setPosition(point + turn * (position() - point));
  setRotation(turn * rotation());
}

void Transform::lookAt(Vector3 target, Vector3 worldUp) {
  Vector3 direction = target - position();
  // Closer than about 1e-6 units there is no usable direction, so the rotation stays.
  if (direction.sqrMagnitude() > 1e-12f) setRotation(Quaternion::lookRotation(direction, worldUp));
}

}  // namespace engine
