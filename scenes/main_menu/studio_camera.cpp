/*
 * Sets up cameras that render to a texture and ties each to the UI image that displays it. studio
 * gives the camera its texture, showIn hands that texture to the image and attaches a
 * StudioCamera, which then checks the image's visibility every late frame.
 */
#include "scenes/main_menu/studio_camera.h"

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/ui/raw_image.h"

namespace scenes {

void StudioCamera::onLateFrame() {
  // Only the camera component is switched, so this behaviour keeps running on the object and can
  // switch it on again. An unset shownIn turns the camera off.
  if (engine::Camera* camera = gameObject().getComponent<engine::Camera>())
    camera->setEnabled(shownIn && shownIn->activeInHierarchy());
}

engine::Camera& studio(const std::string& name, engine::Vector3 spot, engine::Color backdrop, int width, int height,
                       float distance) {
  auto& camera = engine::GameObject::create(name).addComponent<engine::Camera>();
  // From 1.05 up, aimed at 0.95, the view tilts slightly downwards.
  camera.transform().setPosition(spot + engine::Vector3{0, 1.05f, distance});
  camera.transform().lookAt(spot + engine::Vector3{0, 0.95f, 0});
  camera.fieldOfView = 30;
  camera.clearColor = backdrop;
  camera.targetTexture = engine::Texture::renderTarget(width, height, name);
  return camera;
}

void showIn(engine::Camera& camera, engine::Transform* image) {
  // Without an image the camera gets no StudioCamera and stays as studio left it.
  if (!image) return;
  image->gameObject().getComponent<engine::RawImage>()->texture = camera.targetTexture;
  camera.gameObject().addComponent<StudioCamera>().shownIn = &image->gameObject();
}

}  // namespace scenes
