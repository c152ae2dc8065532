/*
 * Finds scenes by name or index and keeps at most one load request. The load calls only record it;
 * the world carries it out near the end of its step, so the current scene stays whole while the
 * calling code runs. Calls by name resolve to an index and go on through the index overloads.
 */
#include "engine/scene/scene_list.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace engine {

int SceneList::add(std::string name, Builder builder) {
  entries_.push_back({std::move(name), std::move(builder)});
  return count() - 1;
}

std::optional<int> SceneList::indexOf(const std::string& name) const {
  // If two scenes share a name, the lower index wins.
  for (int i = 0; i < count(); ++i)
    if (entries_[i].name == name) return i;
  return std::nullopt;
}

bool SceneList::valid(int index) const {
  if (index >= 0 && index < count()) return true;
  log::error("no scene at build index " + std::to_string(index));
  return false;
}

bool SceneList::load(int index) {
  if (!valid(index)) return false;
  // Replaces a request still waiting. The null background makes performPendingLoad open the scene
  // without progress steps.
  pending_ = Request{index, nullptr};
  return true;
}

bool SceneList::load(const std::string& name) {
  auto index = indexOf(name);
  if (!index) {
    log::error("no scene named '" + name + "' in the build list");
    return false;
  }
  return load(*index);
}

std::shared_ptr<BackgroundLoad> SceneList::loadInBackground(int index) {
  auto progress = std::make_shared<BackgroundLoad>();
  if (!valid(index)) {
    progress->done = true;  // nothing will come of it; callers waiting on it are released
    return progress;
  }
  // The world and the caller share this object: one writes progress, the other may hold
  // activation.
  pending_ = Request{index, progress};
  return progress;
}

std::shared_ptr<BackgroundLoad> SceneList::loadInBackground(const std::string& name) {
  auto index = indexOf(name);
  if (!index) {
    log::error("no scene named '" + name + "' in the build list");
    auto progress = std::make_shared<BackgroundLoad>();
    progress->done = true;
    return progress;
  }
  return loadInBackground(*index);
}

const std::string& SceneList::activeName() const { return world().activeScene().name(); }

int SceneList::activeIndex() const { return world().activeScene().buildIndex(); }

}  // namespace engine
