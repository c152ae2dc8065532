#include "engine/scene/resources.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

Resources::Resources() : dataRoot_(ENGINE_DATA_ROOT) {}

void Resources::addTemplate(std::string name, Factory factory) { templates_[std::move(name)] = std::move(factory); }

Ref<GameObject> Resources::instantiate(const std::string& name, Transform* parent) {
  return build(name, parent, std::nullopt);
}

Ref<GameObject> Resources::instantiate(const std::string& name, Vector3 position, Quaternion rotation,
                                       Transform* parent) {
  return build(name, parent, Pose{position, rotation});
}

Ref<GameObject> Resources::build(const std::string& name, Transform* parent, std::optional<Pose> pose) {
  auto it = templates_.find(name);
  if (it == templates_.end()) {
    log::error("no resource template named '" + name + "'");
    return {};
  }
  World& w = world();
  w.beginBuild(parent ? parent->gameObject().scene() : &w.buildTarget());
  GameObject& root = GameObject::create(name + "(Clone)", parent);
  it->second(root);
  if (pose) root.transform().setPositionAndRotation(pose->position, pose->rotation);
  w.endBuild();
  return Ref<GameObject>(root);
}

std::optional<std::string> Resources::loadText(const std::string& name) const {
  for (const char* extension : {"", ".csv", ".txt", ".json"}) {
    std::ifstream file(dataRoot_ + "/" + name + extension, std::ios::binary);
    if (!file) continue;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }
  log::warning("no data file '" + name + "' under " + dataRoot_);
  return std::nullopt;
}

std::optional<std::vector<unsigned char>> Resources::loadBinary(const std::string& path) const {
  std::ifstream file(dataRoot_ + "/" + path, std::ios::binary);
  if (!file) return std::nullopt;
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(file), {});
}

}  // namespace engine
