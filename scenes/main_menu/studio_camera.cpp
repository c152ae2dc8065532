#include "scenes/main_menu/studio_camera.h"

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"

namespace scenes {

void StudioCamera::onLateFrame() {
  if (engine::Camera* camera = gameObject().getComponent<engine::Camera>())
    camera->setEnabled(shownIn && shownIn->activeInHierarchy());
}

}  // namespace scenes
