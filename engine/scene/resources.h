#pragma once
// Resource templates (named factories of object trees) and the files shipped in the data
// folder: texts (tables, the catalogue) and binary files (the fonts).
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/object.h"

namespace engine {

class GameObject;
class Transform;

class Resources {
 public:
  // The factory fills the new root object, which is already named after the template.
  using Factory = std::function<void(GameObject& root)>;

  Resources();

  void addTemplate(std::string name, Factory factory);
  bool hasTemplate(const std::string& name) const { return templates_.count(name) != 0; }
  // A fresh copy named "<name>(Clone)"; an empty handle and an error line when unknown.
  Ref<GameObject> instantiate(const std::string& name, Transform* parent = nullptr);
  Ref<GameObject> instantiate(const std::string& name, Vector3 position, Quaternion rotation,
                              Transform* parent = nullptr);

  // The build's data folder until set (the game sets the one of --data-root).
  void setDataRoot(std::string root) { dataRoot_ = std::move(root); }
  const std::string& dataRoot() const { return dataRoot_; }
  // The text of a data file: "TeamsDB" finds TeamsDB.csv, TeamsDB.txt or TeamsDB.json. Only
  // regular files up to kMaxTextBytes are read; anything else in their place is logged.
  std::optional<std::string> loadText(const std::string& name) const;
  // The bytes of a data file by its path under the root, "Fonts/DejaVuSans.ttf"; nothing
  // when it cannot be read: a missing file without a log line (the caller says what is
  // missing), anything but a regular file up to kMaxBinaryBytes with one.
  std::optional<std::vector<unsigned char>> loadBinary(const std::string& path) const;
  static constexpr size_t kMaxTextBytes = size_t{4} * 1024 * 1024;
  static constexpr size_t kMaxBinaryBytes = size_t{32} * 1024 * 1024;

 private:
  struct Pose {
    Vector3 position;
    Quaternion rotation;
  };
  Ref<GameObject> build(const std::string& name, Transform* parent, std::optional<Pose> pose);

  std::map<std::string, Factory> templates_;
  std::string dataRoot_;
};

}  // namespace engine
