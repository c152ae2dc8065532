/*
 * Places objects in the scene tree and searches it. Scenes own their root objects and each object
 * owns its children, so create hands the new object to one or the other and returns a plain
 * reference. Searches go through the active scene and then the kept one, and pass over inactive
 * objects. Changes of active state and new components are reported to the world.
 */
#include "engine/scene/game_object.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

// Depth first: an object's whole subtree is searched before its next sibling. Skipping an inactive
// or doomed object skips its children too.
GameObject* findByName(const std::vector<std::unique_ptr<GameObject>>& objects, std::string_view name) {
  for (auto& o : objects) {
    if (!o->activeInHierarchy() || o->destroyRequested()) continue;
    if (o->name() == name) return o.get();
    if (GameObject* found = findByName(o->children(), name)) return found;
  }
  return nullptr;
}

// "/A/B/C" loses its leading slash, then splits into the root name "A" and the rest "B/C", which
// the root's transform resolves. If one root named "A" lacks that path, the search goes on to the
// next root of that name.
GameObject* findByPath(const std::vector<std::unique_ptr<GameObject>>& roots, std::string_view path) {
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  size_t cut = path.find('/');
  std::string_view first = path.substr(0, cut);
  for (auto& root : roots) {
    if (!root->activeInHierarchy() || root->name() != first) continue;
    if (cut == std::string_view::npos) return root.get();
    Transform* t = root->transform().find(path.substr(cut + 1));
    if (t && t->gameObject().activeInHierarchy()) return &t->gameObject();
  }
  return nullptr;
}

void collectTagged(const std::vector<std::unique_ptr<GameObject>>& objects, std::string_view tag,
                   std::vector<GameObject*>& out) {
  for (auto& o : objects) {
    if (!o->activeInHierarchy() || o->destroyRequested()) continue;
    if (o->compareTag(tag)) out.push_back(o.get());
    collectTagged(o->children(), tag, out);
  }
}

}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject& GameObject::create(std::string name, Transform* parent) {
  World& w = world();
  // The constructor is private, so make_unique could not call it.
  std::unique_ptr<GameObject> made(new GameObject(std::move(name)));
  GameObject& object = *made;
  if (parent) {
    // A child takes its scene and effective active state from the parent at once, before the
    // parent takes ownership.
    object.scene_ = parent->gameObject().scene_;
    object.transform_.parent_ = parent;
    object.activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
    parent->gameObject().children_.push_back(std::move(made));
  } else {
    Scene& scene = w.buildTarget();
    object.scene_ = &scene;
    object.activeInHierarchy_ = true;
    scene.roots_.push_back(std::move(made));
  }
  return object;
}

GameObject* GameObject::find(std::string_view nameOrPath) {
  World& w = world();
  bool isPath = nameOrPath.find('/') != std::string_view::npos;
  for (Scene* s : {&w.activeScene(), &w.keptScene()}) {
    GameObject* found = isPath ? findByPath(s->roots(), nameOrPath) : findByName(s->roots(), nameOrPath);
    if (found) return found;
  }
  return nullptr;
}

GameObject* GameObject::findWithTag(std::string_view tag) {
  // Gathers every match just to return the first, so a match in the active scene wins over one in
  // the kept scene.
  auto all = findAllWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::findAllWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  World& w = world();
  collectTagged(w.activeScene().roots(), tag, out);
  collectTagged(w.keptScene().roots(), tag, out);
  return out;
}

GameObject* GameObject::parentObject() const {
  return transform_.parent_ ? &transform_.parent_->gameObject() : nullptr;
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  GameObject* parent = parentObject();
  // A root has no parent to hold it inactive, so its own flag decides.
  world().refreshActive(*this, parent ? parent->activeInHierarchy_ : true);
}

void GameObject::attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  // The back pointer and ownership are set before the world is told, so that code run from there
  // can already use gameObject().
  c.gameObject_ = this;
  components_.push_back(std::move(component));
  world().componentAttached(c);
}

}  // namespace engine
