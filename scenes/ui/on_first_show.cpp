#include "scenes/ui/on_first_show.h"

#include "engine/scene/game_object.h"

namespace scenes::ui {

void OnFirstShow::onCreate() {
  // Creation runs once; the call and what it holds go with it.
  const std::function<void()> run = std::move(call_);
  call_ = nullptr;
  if (run) run();
}

void onFirstShow(engine::GameObject& object, std::function<void()> call) {
  // Given at construction: on an active object outside a build, creation runs as it is added.
  object.addComponent<OnFirstShow>(std::move(call));
}

}  // namespace scenes::ui
