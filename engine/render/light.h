#pragma once
// The scene's directional light: it shines along its object's forward axis.
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {

class Light : public Component {
 public:
  Color color = Color::white();
  float intensity = 1;

  void onEnable() override;
  void onDisable() override;
};

}  // namespace engine
