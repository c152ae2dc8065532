/*
 * Points the inherited swipe handling at uiShoot and shows that bar on enabling, if one is set.
 */
#include "match/shoot_gesture_listener_entreno.h"

#include "engine/base/log.h"
#include "match/ui_shot_indicator.h"

void ShootGestureListenerEntreno::EnableKickGesture() {
  canShoot = true;
  if (uiShoot) uiShoot->ShowPanel();
  engine::log::info("UISHOT PANEL SHOW");
}

UIShotIndicator* ShootGestureListenerEntreno::shotIndicator() const { return uiShoot.get(); }
