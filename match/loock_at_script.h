#pragma once
// Keeps the celebration camera aimed at the user's footballer: at first at his pivot and,
// once the footballer has started the camera's second move (`altura`), at a point on his
// vertical line that rises while the camera looks down more steeply than `limiteAltura`.
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Transform;
}

class LoockAtScript : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> target;
  bool altura = false;
  float y = 0;
  float velocidadCorrecion = 0.02f;  // scene: rise of the aim point per frame
  float limiteAltura = 20;           // scene: degrees of downward pitch before it rises

  void onFirstFrame() override;
  void onFrame() override;
};
