#pragma once
// Null-safe setters and queries for the references a component keeps to its texts, objects and
// panels: a reference its builder left empty, or whose target is destroyed, is skipped.
#include <concepts>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace engine {

inline void setText(const Ref<Text>& text, std::string value) {
  if (text) text->setText(std::move(value));
}

inline void setActive(GameObject* object, bool active) {
  if (object) object->setActive(active);
}
inline void setActive(const Ref<GameObject>& object, bool active) { setActive(object.get(), active); }
// A component's object.
template <std::derived_from<Component> T>
void setActive(const Ref<T>& component, bool active) {
  if (component) component->gameObject().setActive(active);
}

inline bool activeInHierarchy(const Ref<GameObject>& object) { return object && object->activeInHierarchy(); }
template <std::derived_from<Component> T>
bool activeInHierarchy(const Ref<T>& component) {
  return component && component->gameObject().activeInHierarchy();
}

}  // namespace engine
