#pragma once
// The shot timing bar: while the finger is down its marker slides from the bar's start to its
// end over maxTime seconds, so the user sees how long the swipe has lasted against the cap of
// the shot's duration. It lies on a panel shown by its transparency.
#include "engine/math/vector3.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

class UIShotIndicator : public engine::Behaviour {
 public:
  // Seconds from the swipe's start before the marker moves.
  static constexpr float kBarDelay = 0.2f;

  engine::Ref<engine::RectTransform> indicator;       // scene: the marker
  engine::Ref<engine::RectTransform> indicatorFinal;  // scene: the bar's end
  engine::Vector3 initPos, finalPos;
  float maxTime = 3;
  float time = 0;
  engine::Ref<engine::CanvasGroup> panel;  // scene

  void ShowPanel();
  void HidePanel();
  engine::Routine AnimateBar();
  void StartKickAnimation();
  // The marker stays where it is.
  void StopKickAnimation() { stopAllRoutines(); }
  void ResetIndicatorPosition();
  float GetMaxTime() const { return maxTime; }

  void onCreate() override;

 private:
  void putMarker(engine::Vector3 at);
};
