#pragma once
// A component is one piece of an object's behaviour or data. Engine components (bodies,
// colliders, renderers, sources) use the basic lifecycle calls to join their systems.
#include "engine/scene/object.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Enabled, and its object active in the hierarchy.
  bool isActiveAndEnabled() const;
  bool created() const { return created_; }

  // Lifecycle: creation runs once, when the object is first active.
  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

 private:
  friend class GameObject;
  friend class World;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;  // between its onEnable and onDisable
};

}  // namespace engine
