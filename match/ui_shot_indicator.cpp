/*
 * Moves a marker along the straight line between two local positions that are read once, at
 * creation. AnimateBar does the sliding as a routine over frames, so ResetIndicatorPosition stops
 * the routines before it puts the marker back; otherwise the next frame would write over the start
 * position.
 */
#include "match/ui_shot_indicator.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

void UIShotIndicator::onCreate() {
  if (indicator) initPos = indicator->transform().localPosition();
  if (indicatorFinal) finalPos = indicatorFinal->transform().localPosition();
  HidePanel();
}

void UIShotIndicator::putMarker(engine::Vector3 at) {
  if (indicator) indicator->transform().setLocalPosition(at);
}

void UIShotIndicator::ShowPanel() {
  if (panel) panel->alpha = 1;
}

void UIShotIndicator::HidePanel() {
  if (panel) panel->alpha = 0;
  putMarker(initPos);
}

void UIShotIndicator::StartKickAnimation() { startRoutine(AnimateBar()); }

void UIShotIndicator::ResetIndicatorPosition() {
  stopAllRoutines();
  putMarker(initPos);
}

engine::Routine UIShotIndicator::AnimateBar() {
  co_await engine::waitSeconds(kBarDelay);
  time = 0;
  do {
    // A bar without a length is crossed at once.
    time = maxTime > 0 ? time + engine::world().time().deltaTime / maxTime : 1;
    // Here time is a share of the way, not seconds: with maxTime 3, a frame of 0.03 s adds 0.01.
    // The last step can pass 1, and the cap then holds the marker at the end.
    putMarker(engine::Vector3::lerp(initPos, finalPos, std::min(time, 1.0f)));
    co_await engine::endOfFrame();
  } while (time < 1);
}
