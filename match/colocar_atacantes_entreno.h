#pragma once
// Places the precision training's pass targets for each try: each drifts sideways from where
// it stands by up to a metre and takes a random depth in front of the goal.
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class GameObject;
}

class ColocarAtacantesEntreno : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> companeros;  // scene

  // Acts in the precision training only.
  void ColocarCompaneros();
};
