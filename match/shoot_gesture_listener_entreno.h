#pragma once
// The training's swipe listener: the match's, driving the training's own shot bar and always
// aiming at the goal. Enabling it always shows the bar; an accepted swipe leaves it enabled
// (the training ball switches it off at the kick), and a lifted finger lets the bar run on.
#include "engine/scene/object.h"
#include "match/shoot_gesture_listener.h"

class ShootGestureListenerEntreno : public ShootGestureListener {
 public:
  engine::Ref<UIShotIndicator> uiShoot;  // scene

  void EnableKickGesture() override;
  // No footballer to ask for the play: the aim is always the goal's.
  void onFirstFrame() override {}

 protected:
  UIShotIndicator* shotIndicator() const override;
  bool disarmsOnShot() const override { return false; }
  bool stopsBarOnLift() const override { return false; }
};
