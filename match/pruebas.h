#pragma once
// The developers' shine test: with the developer setting, each press of the key C sweeps a
// shine across a button, fading by its curve.
#include "engine/math/curve.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Image;
}

class Pruebas : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> brilloImg;  // scene
  engine::AnimationCurve animBrillo;     // scene: the shine's transparency over its time
  engine::AnimationCurve animmovX;       // scene: its horizontal place over its time
  float velanim = 1;                     // scene: curve time per second

  void onFrame() override;

 private:
  engine::Routine Brillo();
};
