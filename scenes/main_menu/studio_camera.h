#pragma once
// A camera that draws into a raw image only while that image is on screen: the player's
// photo and the character-creation turntable cost nothing while their screens are closed.
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace scenes {

class StudioCamera : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> shownIn;  // the raw image's object

  // Before the frame is drawn.
  void onLateFrame() override;
};

}  // namespace scenes
