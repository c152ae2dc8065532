#pragma once
// The new-career set-up over the whole screen: the name and shirt-number card, character
// creation with its turntable, the five opening offers, and the first-run tutorial inside
// it (so that it ends with the set-up).
#include <memory>

namespace engine {
class Texture;
class Transform;
}  // namespace engine
class MainMenuManager;

namespace scenes {

// `turntable` is the 3D spot the creation's footballer stands on; `turntableView` the
// texture its camera draws into.
void buildCareerStart(engine::Transform& canvas, MainMenuManager& hub, engine::Transform& turntable,
                      const std::shared_ptr<engine::Texture>& turntableView);

}  // namespace scenes
