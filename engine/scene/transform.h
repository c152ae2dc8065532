#pragma once
// Position, rotation and scale in a hierarchy. Local values are stored; world values are
// derived through the parents.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/matrix4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/object.h"

namespace engine {

class GameObject;
class Scene;

enum class Space { World, Self };

class Transform : public Object {
 public:
  GameObject& gameObject() const { return *owner_; }

  // Hierarchy.
  Transform* parent() const { return parent_; }
  // Keeps the world pose when `worldPositionStays`, otherwise keeps the local values.
  void setParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* child(int index) const;
  // A direct child by name, or a path of names such as "Panel/Text"; inactive ones too.
  Transform* find(std::string_view path) const;
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsFirstSibling() { setSiblingIndex(0); }
  void setAsLastSibling();
  Transform& root();
  bool isChildOf(const Transform& other) const;

  // Local pose.
  Vector3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vector3 p) {
    localPosition_ = p;
    ++version_;
  }
  Quaternion localRotation() const { return localRotation_; }
  void setLocalRotation(Quaternion q) {
    localRotation_ = q.normalized();
    ++version_;
  }
  Vector3 localScale() const { return localScale_; }
  void setLocalScale(Vector3 s) {
    localScale_ = s;
    ++version_;
  }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void setLocalEulerAngles(Vector3 e) { setLocalRotation(Quaternion::euler(e)); }

  // World pose.
  Vector3 position() const;
  void setPosition(Vector3 p);
  Quaternion rotation() const;
  void setRotation(Quaternion q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(Vector3 e) { setRotation(Quaternion::euler(e)); }
  Vector3 lossyScale() const;
  void setPositionAndRotation(Vector3 p, Quaternion q) {
    setPosition(p);
    setRotation(q);
  }

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  void setForward(Vector3 f) { setRotation(Quaternion::lookRotation(f)); }

  void translate(Vector3 delta, Space space = Space::Self);
  void rotate(Vector3 eulerDegrees, Space space = Space::Self);
  void rotate(Vector3 axis, float degrees, Space space = Space::Self);
  void rotateAround(Vector3 point, Vector3 axis, float degrees);
  void lookAt(Vector3 target, Vector3 worldUp = Vector3::up());
  void lookAt(const Transform& target, Vector3 worldUp = Vector3::up()) { lookAt(target.position(), worldUp); }

  // Conversions between local and world space.
  Vector3 transformPoint(Vector3 p) const { return localToWorld().multiplyPoint3x4(p); }
  Vector3 inverseTransformPoint(Vector3 p) const { return worldToLocal().multiplyPoint3x4(p); }
  Vector3 transformDirection(Vector3 d) const { return rotation() * d; }
  Vector3 inverseTransformDirection(Vector3 d) const { return Quaternion::inverse(rotation()) * d; }
  Vector3 transformVector(Vector3 v) const { return localToWorld().multiplyVector(v); }
  Vector3 inverseTransformVector(Vector3 v) const { return worldToLocal().multiplyVector(v); }
  Matrix4 localToWorld() const;
  Matrix4 worldToLocal() const { return localToWorld().inverse(); }

  // Grows on every change of this transform's local pose (not its parents').
  uint64_t version() const { return version_; }

 private:
  friend class GameObject;
  friend class World;
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  // The list that owns this transform's object: its parent's children or its scene's roots.
  std::vector<std::unique_ptr<GameObject>>& siblings() const;
  static void placeInScene(GameObject& object, Scene* scene);

  GameObject* owner_;
  Transform* parent_ = nullptr;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
  uint64_t version_ = 0;
};

}  // namespace engine
