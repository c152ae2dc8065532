#pragma once
// Work a hidden part of a screen needs only once it is shown (its pictures, which take
// milliseconds each to paint): it runs when the part is first active, so building the screen
// at start does not pay for sections the player may never open.
#include <functional>

#include "engine/scene/component.h"

namespace engine {
class GameObject;
}

namespace scenes::ui {

class OnFirstShow : public engine::Component {
 public:
  explicit OnFirstShow(std::function<void()> call) : call_(std::move(call)) {}

  void onCreate() override;

 private:
  std::function<void()> call_;
};

// Runs `call` once, when `object` is first active in the hierarchy: at once when it is now
// (once the scene being built is whole), else when it, or the last hidden parent, is shown.
void onFirstShow(engine::GameObject& object, std::function<void()> call);

}  // namespace scenes::ui
