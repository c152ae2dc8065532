/*
 * Ties a node of the scene tree to the components it owns. Components are built first and then
 * attached, which gives them their object and reports them to the world. The lookup templates test
 * components by dynamic type, skip those already marked for destruction, and walk down through
 * children or up through parents. Pointers they return are borrowed: the object keeps ownership.
 */
#pragma once
// An object of a scene: a name, a tag, an active flag, a transform, components and children.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
 public:
  // A new active object in the scene being built, or else in the active scene.
  static GameObject& create(std::string name = "GameObject", Transform* parent = nullptr);
  // The first active object with this name; a name with '/' is a path from a root object.
  static GameObject* find(std::string_view nameOrPath);
  // Null when no active object carries the tag.
  static GameObject* findWithTag(std::string_view tag);
  // Matches from the active scene come before those from the kept scene, each scene in depth-first
  // order.
  static std::vector<GameObject*> findAllWithTag(std::string_view tag);

  ~GameObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene* scene() const { return scene_; }

  // T's constructor runs before attach, while its object pointer is still null, so it must not
  // call gameObject() or transform(); such work belongs in onCreate. The reference stays valid
  // after the move because only the owning pointer moves, not the component.
  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    attach(std::move(component));
    return ref;
  }
  // The first match in list order, or null. T may be an interface that does not derive from
  // Component, such as PoseReceiver, since dynamic_cast can cross between bases.
  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested()) out.push_back(t);
    return out;
  }
  // Depth first from this object; inactive objects only when asked.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    // Stops at an inactive object without looking below it, this object included.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (auto& child : children_)
      if (T* t = child->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  // An object's own matches come before those of its children; one vector is filled through the
  // whole recursion.
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collectInChildren(out, includeInactive);
    return out;
  }
  // Starts with this object itself, and does not check whether the objects on the way up are
  // active.
  template <class T>
  T* getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parentObject())
      if (T* t = o->getComponent<T>()) return t;
    return nullptr;
  }
  // The raw list, which unlike getComponents can include components marked for destruction.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  GameObject* parentObject() const;

 private:
  friend class World;
  friend class Transform;
  friend class Scene;
  explicit GameObject(std::string name);
  void attach(std::unique_ptr<Component> component);
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* t : getComponents<T>()) out.push_back(t);
    for (auto& child : children_) child->collectInChildren(out, includeInactive);
  }

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  // The object's own switch. With it on under an inactive parent, activeSelf() is true while
  // activeInHierarchy() is false.
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // set once placed in a scene
  Scene* scene_ = nullptr;
  // Declared before the components and children, so it is destroyed after them and outlives their
  // destructors.
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
};

}  // namespace engine
