#pragma once
// A camera that draws into a raw image only while that image is on screen: the player's
// photo and the character-creation turntable cost nothing while their screens are closed.
#include <string>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace scenes {

class StudioCamera : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> shownIn;  // the raw image's object

  // Before the frame is drawn.
  void onLateFrame() override;
};

// A camera in front of a spot drawing a `width` × `height` picture into a texture of its own.
engine::Camera& studio(const std::string& name, engine::Vector3 spot, engine::Color backdrop, int width, int height,
                       float distance);
// The raw image shows the camera's picture, and the camera draws only while the image shows.
void showIn(engine::Camera& camera, engine::Transform* image);

}  // namespace scenes
