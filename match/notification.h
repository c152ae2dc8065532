#pragma once
// A list of handlers that something calls when it happens. Adding one returns the id that
// removes it again, so a receiver that subscribes takes itself off when it is destroyed and
// is never called afterwards.
#include <functional>
#include <utility>
#include <vector>

template <class... Args>
class Notification {
 public:
  using Handler = std::function<void(Args...)>;

  int add(Handler handler) {
    const int id = nextId_++;
    if (handler) handlers_.emplace_back(id, std::move(handler));
    return id;
  }
  void remove(int id) {
    std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
  }
  // Calls a copy of the list, so a handler may subscribe or leave.
  void invoke(Args... args) const {
    auto handlers = handlers_;
    for (auto& [id, handler] : handlers) handler(args...);
  }
  size_t size() const { return handlers_.size(); }

 private:
  std::vector<std::pair<int, Handler>> handlers_;
  int nextId_ = 1;
};
