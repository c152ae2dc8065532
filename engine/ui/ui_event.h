#pragma once
// A list of callables that a control calls when something happens to it (a click, a new
// value, the end of an edit). Scene builders bind the small arguments the game's handlers
// take by capturing them.
#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  void add(Listener listener) {
    if (listener) listeners_.push_back(std::move(listener));
  }
  void clear() { listeners_.clear(); }
  size_t size() const { return listeners_.size(); }

  // Calls a copy of the list, so a listener may add, clear or destroy the control itself.
  void invoke(Args... args) const {
    auto listeners = listeners_;
    for (auto& listener : listeners) listener(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace engine
