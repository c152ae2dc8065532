#pragma once
// The player panel (menu 1) with its footballer's turntable and the camera that films it.
namespace engine {
class Transform;
}
class MainMenuManager;

namespace scenes {

void buildPlayerPanel(engine::Transform& canvas, MainMenuManager& hub);

}  // namespace scenes
