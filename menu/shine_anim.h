#pragma once
// A shine that sweeps across a menu button at random intervals: an image on the button,
// transparent between sweeps. The hub hides the shines while the menu card is faded out.
#include "engine/math/curve.h"
#include "engine/math/vector3.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Image;
}

class ShineAnim : public engine::Behaviour {
 public:
  // Scene data: over the sweep's normalised time; the position curve takes no part.
  engine::AnimationCurve _alphaAnim, _positionAnim, _scaleAnim;
  float animSpeed = 1;
  float minTime = 2;
  float maxTime = 7;

  float t = 0;
  double tLastShine = 0;
  float nextShine = 0;
  engine::Ref<engine::Image> shine;
  bool _active = false;
  bool hidden = false;
  engine::Vector3 initPosition, finalPosition;

  void HideShine();
  void ShowShine();
  engine::Routine DoShine();

  void onCreate() override;
  void onFirstFrame() override;
  void onEnable() override;
  void onDisable() override;
  void onFrame() override;

 private:
  void transparent();
  float drawInterval();
};
