#pragma once
// The new-career set-up over the whole screen: the name and shirt-number card, character
// creation with its turntable, the five opening offers, and the first-run tutorial inside
// it (so that it ends with the set-up).
namespace engine {
class Transform;
}  // namespace engine
class MainMenuManager;

namespace scenes {

// `turntable` is the 3D spot the creation's footballer stands on; its camera's picture goes
// to the raw image "CreacionPersonaje/Foto".
void buildCareerStart(engine::Transform& canvas, MainMenuManager& hub, engine::Transform& turntable);

}  // namespace scenes
