#pragma once
// The one live object of a behaviour class T, found in the loaded scenes or made from the
// resource template that T names (`static TemplateAttribute Template()`), and kept across
// scene loads when the template asks for it.
//
// The class-wide state lives in the world, so a new world (a new run, or the next test)
// starts without an instance and without the quitting mark.
#include <mutex>
#include <typeinfo>

#include "core/singleton_log.h"
#include "core/template_attribute.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/world.h"

template <class T>
class Singleton : public engine::Behaviour {
 public:
  // The instance, or nothing (with a log line) once the application is quitting or when
  // the template cannot be made.
  static T* Instance();

  // Only the application's quit ends the class's lifetime: a removed duplicate or an object
  // destroyed by a career reset leaves Instance available.
  void onDestroy() override;

 private:
  struct ClassState final : engine::System {
    bool applicationIsQuitting = false;
    engine::Ref<T> instance;
    std::recursive_mutex lockObject;
  };
  static ClassState& state() { return engine::world().template system<ClassState>(); }
  static T* create(const std::type_info& type);
};

template <class T>
T* Singleton<T>::Instance() {
  const std::type_info& type = typeid(T);
  if (!engine::World::exists()) {
    singleton_log::noWorld(type);
    return nullptr;
  }
  ClassState& s = state();
  if (s.applicationIsQuitting) {
    singleton_log::quitting(type);
    return nullptr;
  }
  std::lock_guard<std::recursive_mutex> lock(s.lockObject);
  if (s.instance) return s.instance.get();

  auto found = engine::findObjectsOfType<T>();
  if (!found.empty()) {
    s.instance = found.front();
    if (found.size() > 1) {
      singleton_log::duplicates(type);
      for (size_t i = found.size() - 1; i >= 1; --i) engine::world().destroyNow(found[i]->gameObject());
    }
    return s.instance.get();
  }
  return create(type);
}

template <class T>
T* Singleton<T>::create(const std::type_info& type) {
  if constexpr (!requires { T::Template(); }) {
    singleton_log::noAttribute(type);
    return nullptr;
  } else {
    const TemplateAttribute attribute = T::Template();
    if (attribute.Name().empty()) {
      singleton_log::emptyTemplateName(type);
      return nullptr;
    }
    engine::Resources& resources = engine::world().resources();
    if (!resources.hasTemplate(attribute.Name())) {
      singleton_log::templateNotFound(attribute.Name(), type);
      return nullptr;
    }
    engine::Ref<engine::GameObject> copy = resources.instantiate(attribute.Name());
    if (!copy) {
      singleton_log::templateNotFound(attribute.Name(), type);
      return nullptr;
    }
    copy->setName(attribute.Name());
    ClassState& s = state();
    T* component = copy->template getComponent<T>();
    if (!component) {
      singleton_log::componentAdded(type, attribute.Name());
      component = &copy->template addComponent<T>();
    }
    s.instance = component;
    if (attribute.Persistent()) engine::keepAcrossLoads(*copy);
    return component;
  }
}

template <class T>
void Singleton<T>::onDestroy() {
  if (!engine::World::exists()) return;
  ClassState* s = engine::world().template findSystem<ClassState>();
  if (!s) return;
  if (engine::world().quitRequested()) s->applicationIsQuitting = true;
  if (s->instance.get() == this) s->instance.reset();
}
