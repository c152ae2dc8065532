/*
 * Builds object trees from named factories and reads data files under one root folder. Both
 * instantiate() overloads end in build(), which keeps creation, factory and pose between
 * beginBuild() and endBuild(). The loaders return nothing on failure and tell a missing file from
 * one that is there but cannot be used.
 */
#include "engine/scene/resources.h"

#include "engine/base/file_reading.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

Resources::Resources() : dataRoot_(ENGINE_DATA_ROOT) {}

// Adding a name again replaces its factory.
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
  // With a parent, the build targets the parent's scene; otherwise it takes the World's current
  // target.
  w.beginBuild(parent ? parent->gameObject().scene() : &w.buildTarget());
  GameObject& root = GameObject::create(name + "(Clone)", parent);
  it->second(root);
  // Applied after the factory, so the caller's pose overrides any the factory gave the root.
  if (pose) root.transform().setPositionAndRotation(pose->position, pose->rotation);
  w.endBuild();
  return Ref<GameObject>(root);
}

std::optional<std::string> Resources::loadText(const std::string& name) const {
  bool reported = false;
  // The empty extension comes first, so a full file name works too; after that .csv wins over
  // .txt, and .txt over .json.
  for (const char* extension : {"", ".csv", ".txt", ".json"}) {
    auto read = readWholeFile(dataRoot_ + "/" + name + extension, kMaxTextBytes);
    if (auto* text = std::get_if<std::string>(&read)) return std::move(*text);
    const FileReadError& error = std::get<FileReadError>(read);
    // Only a missing file is passed over silently. Other failures are logged, and the search still
    // goes on to the next extension.
    if (error.kind == FileReadError::Kind::Missing) continue;
    // A folder or a device in a table's place is not an empty table.
    log::error("data file " + error.message + "; it is not used");
    reported = true;
  }
  // Skipped when an error was logged above, since a file was found and the warning would
  // contradict it.
  if (!reported) log::warning("no data file '" + name + "' under " + dataRoot_);
  return std::nullopt;
}

std::optional<std::vector<unsigned char>> Resources::loadBinary(const std::string& path) const {
  auto read = readWholeFile(dataRoot_ + "/" + path, kMaxBinaryBytes);
  if (auto* bytes = std::get_if<std::string>(&read)) return std::vector<unsigned char>(bytes->begin(), bytes->end());
  if (const FileReadError& error = std::get<FileReadError>(read); error.kind != FileReadError::Kind::Missing)
    log::error("data file " + error.message + "; it is not used");
  return std::nullopt;
}

}  // namespace engine
