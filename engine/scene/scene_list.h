#pragma once
// The build list: scenes by index and name, each made by a builder, and their loading.
// Loads take place at the end of the frame. A background load reports progress that
// stops at 0.9 while activation is held, and opens the scene once it is allowed.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Scene;

struct BackgroundLoad {
  float progress = 0;
  bool allowActivation = true;
  bool done = false;
};

class SceneList {
 public:
  using Builder = std::function<void(Scene&)>;

  // Appends a scene; returns its build index.
  int add(std::string name, Builder builder);
  int count() const { return static_cast<int>(entries_.size()); }
  std::optional<int> indexOf(const std::string& name) const;
  const std::string& nameOf(int index) const { return entries_.at(index).name; }

  // Replace the active scene at the end of this frame. An unknown scene logs an error and
  // leaves the current one; the call then returns false.
  bool load(int index);
  bool load(const std::string& name);
  std::shared_ptr<BackgroundLoad> loadInBackground(int index);
  std::shared_ptr<BackgroundLoad> loadInBackground(const std::string& name);

  // Called after every load with the new scene.
  void onLoaded(std::function<void(Scene&)> listener) { listeners_.push_back(std::move(listener)); }

  const std::string& activeName() const;
  int activeIndex() const;

 private:
  friend class World;
  struct Entry {
    std::string name;
    Builder builder;
  };
  struct Request {
    int index;
    std::shared_ptr<BackgroundLoad> background;  // empty for a plain load
  };
  bool valid(int index) const;

  std::vector<Entry> entries_;
  std::optional<Request> pending_;
  std::vector<std::function<void(Scene&)>> listeners_;
};

}  // namespace engine
